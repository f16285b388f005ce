#pragma once

#include "core/BehaviourComponent.h"

namespace game {

// The game's view on the boot object: the scene side of the game that outlives hotel visits.
class GameView : public core::BehaviourComponent {};

}  // namespace game
