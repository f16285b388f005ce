#pragma once

#include "core/Disposable.h"
#include "core/Injectable.h"
#include "core/SubscriptionSet.h"

namespace core {

// One state of a state machine. Initialize runs when the machine enters it, Dispose when it
// leaves. What Initialize subscribes goes into _subscriptions, which leaving releases before the
// state's own Exit runs: a leaving state hears nothing more, and entry and exit stay symmetric by
// construction. The state is injected before each entry, which is how it receives its owner and
// the services it declares.
class State : public Injectable, public IDisposable {
public:
    // Only leaving releases: a state torn down with its machine, without leaving, may outlive
    // what it subscribed to, so its destruction touches none of it.
    ~State() override { _subscriptions.Forget(); }

    virtual void Initialize() = 0;
    void Dispose() final {
        _subscriptions.ReleaseAll();
        Exit();
    }

protected:
    // What leaving undoes besides the subscriptions (tweens, shown objects, the owner's flags).
    virtual void Exit() {}

    SubscriptionSet _subscriptions;
};

}  // namespace core
