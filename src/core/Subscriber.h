#pragma once

#include "core/Disposable.h"
#include "core/Injectable.h"
#include "core/SubscriptionSet.h"

namespace core {

// Something entered and left again (a state, a level module). What Initialize subscribes goes
// into _subscriptions, which Dispose releases before the owner's own Exit runs: a leaving owner
// hears nothing more, and entry and exit stay symmetric by construction.
class Subscriber : public Injectable, public IDisposable {
public:
    // Only Dispose releases: an owner torn down without it may outlive what it subscribed to, so
    // its destruction touches none of it.
    ~Subscriber() override { _subscriptions.Forget(); }

    virtual void Initialize() = 0;
    void Dispose() final {
        _subscriptions.ReleaseAll();
        Exit();
    }

protected:
    // What leaving undoes besides the subscriptions (tweens, shown objects, controllers made).
    virtual void Exit() {}

    SubscriptionSet _subscriptions;
};

}  // namespace core
