#pragma once

#include <memory>

#include "flow/GameState.h"

namespace config {
class GameConfig;
}
namespace core {
class Context;
}
namespace ui {
class HudManager;
}
namespace engine {
struct Platform;
class Scene;
}  // namespace engine

namespace game {

// Loads the saved hotel's scene (its index kept inside the build list), registers the scene's
// LevelView and enters play.
class GameLoadLevelState : public GameState, public std::enable_shared_from_this<GameLoadLevelState> {
public:
    void Initialize() override;

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    int Hotel() const { return _hotel; }

    // 1 … sceneCount − 1: index 0 is the boot scene.
    static int ClampHotel(int hotel, int sceneCount);

protected:
    std::shared_ptr<GameStateManager> _gameStateManager;
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<ui::HudManager> _hudManager;

private:
    void OnSceneLoaded(engine::Scene& scene);

    int _hotel = 0;  // build index of the hotel scene being loaded
};

}  // namespace game
