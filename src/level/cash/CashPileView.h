#pragma once

#include "core/BehaviourComponent.h"

namespace level {

// The stack of notes beside a place that shows the cash waiting on its pile.
class CashPileView : public core::BehaviourComponent {};

}  // namespace level
