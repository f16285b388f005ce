#pragma once

#include <memory>
#include <type_traits>

#include "core/BehaviourComponent.h"
#include "core/IObserver.h"
#include "core/Observable.h"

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
class BehaviourWithModel : public BehaviourComponent, public IBehaviourWithModel<T>, public IObserver {
    static_assert(std::is_base_of_v<Observable, T>, "a model is an Observable");

public:
    ~BehaviourWithModel() override {
        if (_model != nullptr) _model->RemoveObserver(this);  // never leave a dangling observer behind
    }

    const std::shared_ptr<T>& Model() const { return _model; }

    // Binds another model (or none). On a started component: unsubscribes from the old model,
    // calls OnApplyModel(model) while the old one is still bound, binds the new one, and if there is
    // one subscribes to it and calls OnModelChanged.
    void SetModel(std::shared_ptr<T> model) override {
        if (_model != nullptr) _model->RemoveObserver(this);
        if (!_isStarted) {
            _model = std::move(model);
            return;
        }
        OnApplyModel(model);
        _model = std::move(model);
        if (_model != nullptr) {
            _model->AddObserver(this);
            OnModelChanged(*_model);
        }
    }

    void OnObjectChanged(Observable& observable) override {
        if (T* changed = dynamic_cast<T*>(&observable)) {
            OnModelChanged(*changed);
        } else if (_model != nullptr) {
            OnModelChanged(*_model);
        }
    }

protected:
    void OnStart() override {
        BehaviourComponent::OnStart();
        _isStarted = true;
        if (_model != nullptr) SetModel(_model);
    }

    // Replaces the base's release: releases resources, then unbinds the model.
    void OnDestroy() override {
        if (_released) return;
        OnReleaseResources();
        SetModel(nullptr);
        _released = true;
    }

    // Redraw from the model.
    virtual void OnModelChanged(T& model) { (void)model; }
    // A model (or none) is about to be bound; the old one is still Model().
    virtual void OnApplyModel(const std::shared_ptr<T>& model) { (void)model; }

private:
    bool _released = false;
    bool _isStarted = false;
    std::shared_ptr<T> _model;
};

}  // namespace core
