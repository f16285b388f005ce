#pragma once

#include <memory>
#include <type_traits>

#include "core/IObserver.h"
#include "core/Observable.h"

namespace core {

// Holds one observable model at a time and redraws from it: the one binding rule shared by
// model-bound scene components and model-bound panels.
template <class T>
class ModelBinding : public IObserver {
    static_assert(std::is_base_of_v<Observable, T>, "a model is an Observable");

public:
    ~ModelBinding() override {
        if (_model != nullptr) _model->RemoveObserver(this);  // never leave a dangling observer behind
    }

    const std::shared_ptr<T>& Model() const { return _model; }

    void OnObjectChanged(Observable& observable) override {
        if (T* changed = dynamic_cast<T*>(&observable)) {
            OnModelChanged(*changed);
        } else if (_model != nullptr) {
            OnModelChanged(*_model);
        }
    }

protected:
    // Stops observing the old model, calls OnApplyModel(model) while the old one is still bound,
    // binds the new one and, if there is one, observes it and redraws at once.
    void BindModel(std::shared_ptr<T> model) {
        if (_model != nullptr) _model->RemoveObserver(this);
        OnApplyModel(model);
        _model = std::move(model);
        if (_model != nullptr) {
            _model->AddObserver(this);
            OnModelChanged(*_model);
        }
    }

    // Keeps the model without observing it or redrawing, for an owner not ready to draw yet; a
    // later BindModel(Model()) binds it.
    void StoreModel(std::shared_ptr<T> model) {
        if (_model != nullptr) _model->RemoveObserver(this);
        _model = std::move(model);
    }

    // Redraw from the model.
    virtual void OnModelChanged(T& model) { (void)model; }
    // A model (or none) is about to be bound; the old one is still Model().
    virtual void OnApplyModel(const std::shared_ptr<T>& model) { (void)model; }

private:
    std::shared_ptr<T> _model;
};

}  // namespace core
