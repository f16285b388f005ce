#pragma once

#include "core/State.h"
#include "core/StateManager.h"
#include "world/IHotelTravel.h"

namespace game {

class GameState : public core::State {};

// The game-flow machine: initialise, load a hotel, play.
class GameStateManager : public core::StateManager<GameState>, public IHotelTravel {
public:
    // Switches to a new hotel-loading state.
    void LoadSavedHotel() override;
};

}  // namespace game
