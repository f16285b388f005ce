#pragma once

#include <memory>

#include "core/ModelBinding.h"
#include "hud/BaseHud.h"

namespace ui {

// A view that redraws from one observable model at a time.
template <class T>
class BaseHudWithModel : public BaseHud, public core::ModelBinding<T> {
public:
    // Binds at once and redraws (see core::ModelBinding::BindModel).
    void SetModel(std::shared_ptr<T> model) { this->BindModel(std::move(model)); }

protected:
    void OnReleaseResources() override { SetModel(nullptr); }
    void OnModelChanged(T& model) override = 0;
};

}  // namespace ui
