#pragma once

#include <memory>

#include "flow/GameState.h"

namespace config {
class LoginManager;
}
namespace core {
class Context;
}
namespace engine {
struct Platform;
}

namespace game {

// Loads the configuration and the saved game, updates the login streak, then loads the hotel.
class GameInitializeState : public GameState {
public:
    void Initialize() override;

    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    std::shared_ptr<GameStateManager> _gameStateManager;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<config::LoginManager> _loginManager;
    std::shared_ptr<engine::Platform> _platform;
};

}  // namespace game
