#pragma once

#include "core/Disposable.h"
#include "core/Injectable.h"

namespace game {

// A level module owns one group of controllers for one visit of a hotel.
class Module : public core::Injectable, public core::IDisposable {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

// A module built around one scene view component.
template <class TView>
class ViewModule : public Module {
public:
    explicit ViewModule(TView& view) : _view(&view) {}
    TView& View() const { return *_view; }

protected:
    TView* _view;
};

}  // namespace game
