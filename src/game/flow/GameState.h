#pragma once

#include "core/State.h"
#include "core/StateManager.h"

namespace game {

class GameState : public core::State {};

// The game-flow machine: initialise, load a hotel, play.
class GameStateManager : public core::StateManager<GameState> {};

}  // namespace game
