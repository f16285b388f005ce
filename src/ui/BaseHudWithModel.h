#pragma once

#include <memory>
#include <type_traits>

#include "core/IObserver.h"
#include "core/Observable.h"
#include "ui/BaseHud.h"

namespace ui {

// A view that redraws from one observable model at a time.
template <class T>
class BaseHudWithModel : public BaseHud, public core::IObserver {
    static_assert(std::is_base_of_v<core::Observable, T>, "a model is an Observable");

public:
    ~BaseHudWithModel() override {
        if (_model != nullptr) _model->RemoveObserver(this);
    }

    const std::shared_ptr<T>& Model() const { return _model; }
    // Stops observing the old model, lets the view see the new one first, then binds it and
    // redraws at once.
    void SetModel(std::shared_ptr<T> model) {
        if (_model != nullptr) _model->RemoveObserver(this);
        OnApplyModel(model);
        _model = std::move(model);
        if (_model != nullptr) {
            _model->AddObserver(this);
            OnModelChanged(*_model);
        }
    }

    void OnObjectChanged(core::Observable& observable) override {
        if (T* changed = dynamic_cast<T*>(&observable)) {
            OnModelChanged(*changed);
        } else if (_model != nullptr) {
            OnModelChanged(*_model);
        }
    }

protected:
    void OnReleaseResources() override { SetModel(nullptr); }
    virtual void OnModelChanged(T& model) = 0;
    virtual void OnApplyModel(const std::shared_ptr<T>& model) { (void)model; }

private:
    std::shared_ptr<T> _model;
};

}  // namespace ui
