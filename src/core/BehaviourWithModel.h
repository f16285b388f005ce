#pragma once

#include <memory>

#include "core/BehaviourComponent.h"
#include "core/ModelBinding.h"

namespace core {

// Something a model can be handed to without knowing its concrete view class.
template <class T>
class IBehaviourWithModel {
public:
    virtual ~IBehaviourWithModel() = default;
    virtual void SetModel(std::shared_ptr<T> model) = 0;
};

// A scene component bound to one model at a time: it observes the bound model and redraws from it.
//
// A model handed over before the component starts is only stored; binding (subscription, then
// OnApplyModel and OnModelChanged) happens when it starts. When the component is destroyed it
// releases its resources and lets go of the model.
template <class T>
class BehaviourWithModel : public BehaviourComponent, public IBehaviourWithModel<T>, public ModelBinding<T> {
public:
    // Binds another model (or none): on a started component at once (see ModelBinding::BindModel),
    // before the start only stored.
    void SetModel(std::shared_ptr<T> model) override {
        if (_isStarted) {
            this->BindModel(std::move(model));
        } else {
            this->StoreModel(std::move(model));
        }
    }

protected:
    void OnStart() override {
        BehaviourComponent::OnStart();
        _isStarted = true;
        if (this->Model() != nullptr) this->BindModel(this->Model());
    }

    // Replaces the base's release: releases resources, then unbinds the model.
    void OnDestroy() override {
        if (_released) return;
        OnReleaseResources();
        SetModel(nullptr);
        _released = true;
    }

private:
    bool _released = false;
    bool _isStarted = false;
};

}  // namespace core
