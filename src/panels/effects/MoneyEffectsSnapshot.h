#pragma once

#include "engine/Json.h"

namespace ui {

class MoneyEffectsView;

// The money effects alive, for the driver's state: {"live", "notes", "shower", "pops", "bounces",
// "bursts"}; all 0 without a view.
engine::Json MoneyEffectsSnapshot(const MoneyEffectsView* view);

}  // namespace ui
