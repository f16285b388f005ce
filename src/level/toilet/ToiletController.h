#pragma once

#include <memory>

#include "level/entity/EntityController.h"
#include "level/toilet/ToiletModel.h"

namespace level {

// A block of toilet cabins.
class ToiletController : public EntityController {
public:
    ToiletController(engine::Transform& transform, std::shared_ptr<ToiletModel> model)
        : _transform(&transform), _model(std::move(model)) {}

    const std::shared_ptr<ToiletModel>& Model() const { return _model; }
    engine::Transform& Transform() const override { return *_transform; }

private:
    engine::Transform* _transform;
    std::shared_ptr<ToiletModel> _model;
};

}  // namespace level
