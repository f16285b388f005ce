#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "flow/GameState.h"

namespace config {
class GameConfig;
}
namespace core {
class Context;
class Injector;
}  // namespace core
namespace ui {
class HudManager;
}
namespace engine {
class GameObject;
struct Platform;
}  // namespace engine

namespace level {
class GameManager;
}

namespace game {

class GameView;
class LevelView;
class Module;

// Plays one hotel: creates the world registry and the level modules, and takes them down again
// when the hotel is left.
class GamePlayState : public GameState {
public:
    void Initialize() override;
    void Exit() override;

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    const std::shared_ptr<level::GameManager>& Manager() const { return _gameManager; }
    const std::vector<std::shared_ptr<Module>>& LevelModules() const { return _levelModules; }

private:
    // Finds the view component on the root object, builds the module with it, keeps it, injects
    // it and initialises it, so each module is complete before the next one is built.
    template <class TModule, class TView>
    void AddModule(engine::GameObject& root);
    void AddModule(const std::shared_ptr<Module>& module);

    std::shared_ptr<core::Injector> _injector;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<GameView> _gameView;
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<LevelView> _levelView;
    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<ui::HudManager> _hudManager;

    std::shared_ptr<level::GameManager> _gameManager;
    std::vector<std::shared_ptr<Module>> _levelModules;
};

}  // namespace game
