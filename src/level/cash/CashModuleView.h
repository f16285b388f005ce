#pragma once

#include "hud/ComponentPoolFactory.h"

namespace level {

// The pool of note packs the cash module flies, on the game view.
class CashModuleView : public ui::ComponentPoolFactory {};

}  // namespace level
