#pragma once

#include "level/entity/EntityController.h"

namespace level {

// A guest room.
class RoomController : public EntityController {
public:
    explicit RoomController(engine::Transform& transform) : _transform(&transform) {}

    bool IsAvailable = false;  // clean and not reserved

    engine::Transform& Transform() const override { return *_transform; }

private:
    engine::Transform* _transform;
};

}  // namespace level
