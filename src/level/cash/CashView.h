#pragma once

#include "core/BehaviourComponent.h"

namespace level {

// One pack of notes, as a pooled scene object; its controller moves it.
class CashView : public core::BehaviourComponent {};

}  // namespace level
