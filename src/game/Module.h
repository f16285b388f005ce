#pragma once

#include "core/Disposable.h"
#include "core/Injectable.h"
#include "core/SubscriptionSet.h"

namespace game {

// A level module owns one group of controllers for one visit of a hotel. What Initialize
// subscribes goes into _subscriptions, which Dispose releases before the module's own Exit
// disposes its controllers.
class Module : public core::Injectable, public core::IDisposable {
public:
    // Only Dispose releases: a module torn down without it may outlive what it subscribed to.
    ~Module() override { _subscriptions.Forget(); }

    virtual void Initialize() = 0;
    void Dispose() final {
        _subscriptions.ReleaseAll();
        Exit();
    }

protected:
    // What the visit's end undoes besides the subscriptions: the controllers the module made.
    virtual void Exit() {}

    core::SubscriptionSet _subscriptions;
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
