#pragma once

#include "engine/Json.h"

namespace ui {

class LevelUpHudView;
class MoneyEffectsView;

// The money effects alive, for the driver's state: {"live", "notes", "shower", "pops", "bounces",
// "bursts", "confetti"} (confetti: pieces shown on the level-up card); 0 for a view left out.
engine::Json MoneyEffectsSnapshot(const MoneyEffectsView* view, const LevelUpHudView* levelUp);

}  // namespace ui
