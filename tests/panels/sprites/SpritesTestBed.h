/*
 * Builds the small scene that the screen-effect tests share. The constructor writes the templates,
 * creates the game, joystick, level-up and hotel objects with their lifecycle suspended, and
 * installs them in the root context before injecting the panel manager. A test then adds its pools
 * and views, calls Create() to let the game object come alive, and makes its module last. Tests
 * reach the parts through the public pointers.
 */
#pragma once

#include <memory>

#include "config/AreaConfig.h"
#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "hud/ComponentPoolFactory.h"
#include "hud/HudManager.h"
#include "level/area/AreaController.h"
#include "level/world/GameManager.h"
#include "panels/LevelUpHudView.h"
#include "support/GameTestBed.h"
#include "world/GameView.h"
#include "world/Joystick.h"
#include "world/LevelView.h"

namespace testsupport {

// The boot object as far as the screen-effect modules see it: the game view with a joystick, a
// hotel's level view, the world registry and the panel manager, in one root context.
class SpritesTestBed : public GameTestBed {
public:
    SpritesTestBed() : _scene(_engine.CreateScene("Boot")) {
        UseContent("hotel-level-test");
        // Templates are written before any pool that names them is added. The "@" values point at
        // objects inside the same template, such as the Text child of Notification.
        WriteResource("templates/ProgressSprite",
                      R"({"type": "Template", "object": {"name": "ProgressSprite",
            "components": [{"type": "RectTransform", "sizeDelta": [64, 64]}, {"type": "Image", "sprite": "ProgressIcon"},
                           {"type": "SpriteView", "_rectTransform": "@ProgressSprite"}]}})");
        WriteResource("templates/Notification",
                      R"({"type": "Template", "object": {"name": "Notification",
            "components": [{"type": "RectTransform", "sizeDelta": [600, 120]},
                           {"type": "UINotificationView", "_text": "@Notification/Text", "_lvlText": "@Notification/Lvl",
                            "_rectTransform": "@Notification"}],
            "children": [{"name": "Text", "components": [{"type": "Text"}]},
                         {"name": "Lvl", "components": [{"type": "Text"}]}]}})");
        _hudManager = std::make_shared<ui::HudManager>();

        // Components are added and wired while suspended, so none of them starts with a missing
        // reference. The game object stays dormant until Create().
        engine::Engine::LifecycleSuspension suspension(_engine);
        _game = &_scene.CreateObject("Game");
        engine::GameObject& stick = _game->CreateChild("Joystick");
        _joystick = &stick.AddComponent<game::Joystick>();
        _gameView = &_game->AddComponent<game::GameView>();
        _gameView->_joystick = _joystick;
        engine::GameObject& target = _game->CreateChild("ProgressIcon");
        _progressIcon = &target.AddComponent<engine::RectTransform>();
        target.GetTransform().SetPosition({100, 1800, 0});

        engine::GameObject& levelUp = _game->CreateChild("LevelUpHud");
        // The level-up panel begins closed. It is listed in _huds because the game view is also
        // installed as the IHudViews through which panels are looked up.
        levelUp.SetActive(false);
        _levelUpView = &levelUp.AddComponent<ui::LevelUpHudView>();
        _gameView->_huds.push_back(_levelUpView);

        _levelView = &_scene.CreateObject("Hotel").AddComponent<game::LevelView>();
        _context->Install(_hudManager, _game->GetSharedComponent<game::GameView>(),
                          _levelView->GetGameObject().GetSharedComponent<game::LevelView>());
        _context->InstallByType<ui::IHudViews>(_game->GetSharedComponent<game::GameView>());
        // Comes after the installs, since injection takes its dependencies from what the context
        // already holds.
        Inject(*_hudManager);
    }

    // A pool on the game object; created when the bed starts.
    ui::ComponentPoolFactory& Pool(const std::string& name, const std::string& templatePath, int count) {
        // Suspends again, as the constructor's own suspension ended with it; a pool added here
        // waits for Create() with the rest.
        engine::Engine::LifecycleSuspension suspension(_engine);
        return AddPool(*_game, name, templatePath, count);
    }

    // Call it once the pools and views are in place. It resumes _game only, so objects created
    // beside it in the scene, such as a test's camera, need their own ResumeLifecycle call.
    void Create() { _engine.ResumeLifecycle(*_game); }

    // An area whose reward the level-up pays when level targetLvl is completed.
    void AddArea(int targetLvl, int reward) {
        auto config = std::make_shared<config::AreaConfig>();
        config->Number = targetLvl;
        config->TargetLvl = targetLvl;
        config->Reward = reward;
        // The level is also the map key, so a second area for the same level replaces the first.
        _manager->AreasMap[targetLvl] = std::make_shared<level::AreaController>(config);
    }

    engine::Scene& _scene;
    std::shared_ptr<ui::HudManager> _hudManager;
    // Plain pointers into the Boot scene, set in the constructor; they do not keep their objects
    // alive.
    engine::GameObject* _game = nullptr;
    game::GameView* _gameView = nullptr;
    ui::LevelUpHudView* _levelUpView = nullptr;
    game::Joystick* _joystick = nullptr;
    engine::RectTransform* _progressIcon = nullptr;
    game::LevelView* _levelView = nullptr;
};

}  // namespace testsupport
