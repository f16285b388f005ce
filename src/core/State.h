#pragma once

#include "core/Subscriber.h"

namespace core {

// One state of a state machine. Initialize runs when the machine enters it, Dispose when it
// leaves: what Initialize put into _subscriptions is released, then the state's own Exit runs.
// The state is injected before each entry, which is how it receives its owner and the services
// it declares.
class State : public Subscriber {};

}  // namespace core
