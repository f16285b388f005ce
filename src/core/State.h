#pragma once

#include "core/Disposable.h"
#include "core/Injectable.h"

namespace core {

// One state of a state machine. Initialize runs when the machine enters it, Dispose when it
// leaves; whatever Initialize subscribes, Dispose unsubscribes. The state is injected before each
// entry, which is how it receives its owner and the services it declares.
class State : public Injectable, public IDisposable {
public:
    virtual void Initialize() = 0;
    void Dispose() override = 0;
};

}  // namespace core
