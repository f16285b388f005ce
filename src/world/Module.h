#pragma once

#include "core/Subscriber.h"

namespace game {

// A level module owns one group of controllers for one visit of a hotel. Dispose releases what
// Initialize subscribed, then its Exit disposes the controllers it made.
class Module : public core::Subscriber {};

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
