/*
 * Assembles by hand the scene objects, context and injector that screen-effect modules expect, so
 * that a test can run them on a virtual clock. The constructor writes the templates, builds the
 * object tree with its lifecycle held back, and installs everything in the context. A test then
 * adds its pools and areas, calls Create() to let the game object start, makes modules with
 * Module(), and moves time on with Frame() or Advance().
 */
#pragma once

#include <memory>

#include "config/AreaConfig.h"
#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/GameView.h"
#include "game/Joystick.h"
#include "game/LevelView.h"
#include "level/area/AreaController.h"
#include "level/reception/TestPlatform.h"
#include "level/world/GameManager.h"
#include "ui/ComponentPoolFactory.h"
#include "ui/HudManager.h"
#include "ui/panels/LevelUpHudView.h"

namespace testsupport {

// The boot object as far as the screen-effect modules see it: the game view with a joystick, a
// hotel's level view, the world registry and the panel manager, in one root context.
class SpritesTestBed {
public:
    SpritesTestBed() : _scene(_platform.Engine().CreateScene("Boot")) {
        // The templates are written before anything can ask for them. References such as
        // "@Notification/Text" name an object by its path from the template's root, so the names
        // in the children and in the references have to match.
        _platform.WriteResource("templates/ProgressSprite",
                                R"({"type": "Template", "object": {"name": "ProgressSprite",
            "components": [{"type": "RectTransform", "sizeDelta": [64, 64]}, {"type": "Image", "sprite": "ProgressIcon"},
                           {"type": "SpriteView", "_rectTransform": "@ProgressSprite"}]}})");
        _platform.WriteResource("templates/Notification",
                                R"({"type": "Template", "object": {"name": "Notification",
            "components": [{"type": "RectTransform", "sizeDelta": [600, 120]},
                           {"type": "UINotificationView", "_text": "@Notification/Text", "_lvlText": "@Notification/Lvl",
                            "_rectTransform": "@Notification"}],
            "children": [{"name": "Text", "components": [{"type": "Text"}]},
                         {"name": "Lvl", "components": [{"type": "Text"}]}]}})");
        _config = std::make_shared<config::GameConfig>();
        _manager = std::make_shared<level::GameManager>(*_config, _platform.Prefs());
        _context = std::make_shared<core::Context>();
        _injector = std::make_shared<core::Injector>(_context);
        _hudManager = std::make_shared<ui::HudManager>();

        // Holds the lifecycle back until the constructor ends, so the fields set below are in
        // place before the components can start.
        engine::Engine::LifecycleSuspension suspension(_platform.Engine());
        _game = &_scene.CreateObject("Game");
        engine::GameObject& stick = _game->CreateChild("Joystick");
        _joystick = &stick.AddComponent<game::Joystick>();
        _gameView = &_game->AddComponent<game::GameView>();
        _gameView->_joystick = _joystick;
        engine::GameObject& target = _game->CreateChild("ProgressIcon");
        _progressIcon = &target.AddComponent<engine::RectTransform>();
        // Lies away from the origin, so a sprite that flies to the icon can be told from one that
        // never moved.
        target.GetTransform().SetPosition({100, 1800, 0});

        engine::GameObject& levelUp = _game->CreateChild("LevelUpHud");
        // Switched off before the view is added, so the level-up panel begins hidden.
        levelUp.SetActive(false);
        _levelUpView = &levelUp.AddComponent<ui::LevelUpHudView>();
        _gameView->_huds.push_back(_levelUpView);

        _levelView = &_scene.CreateObject("Hotel").AddComponent<game::LevelView>();
        _context->Install(_injector, _config, _manager, _hudManager);
        // The context receives shared pointers to the very components in the scene, so modules and
        // tests act on the same views.
        _context->Install(_game->GetSharedComponent<game::GameView>(),
                          _levelView->GetGameObject().GetSharedComponent<game::LevelView>());
        // The same game view is installed a second time under its interface, for classes that ask
        // for ui::IHudViews instead of the concrete type.
        _context->InstallByType<ui::IHudViews>(_game->GetSharedComponent<game::GameView>());
        // Injection comes last because it draws on what the context holds by now.
        _injector->Inject(*_hudManager);
    }

    // A pool on the game object; created when the bed starts.
    ui::ComponentPoolFactory& Pool(const std::string& name, const std::string& templatePath, int count) {
        // The component is added before its fields are filled, so the lifecycle is suspended here
        // as well. Call this before Create(), which is what starts the pools below the game
        // object.
        engine::Engine::LifecycleSuspension suspension(_platform.Engine());
        engine::GameObject& holder = _game->CreateChild(name);
        auto& pool = holder.AddComponent<ui::ComponentPoolFactory>();
        pool._template = templatePath;
        pool._count = count;
        pool._content = &holder.GetTransform();
        // The storage is a child of the holder, so spare items are kept apart from the pool's
        // content while sharing its place in the tree.
        pool._poolStorage = &holder.CreateChild("Storage").GetTransform();
        return pool;
    }

    // Resumes the Game object, to which the joystick, the panels and the pools belong; Hotel is a
    // separate root object and is not passed here.
    void Create() { _platform.Engine().ResumeLifecycle(*_game); }

    // An area whose reward the level-up pays when level targetLvl is completed.
    void AddArea(int targetLvl, int reward) {
        // The level serves as area number, target level and map key alike, so a second call with
        // the same level replaces the first area.
        auto config = std::make_shared<config::AreaConfig>();
        config->Number = targetLvl;
        config->TargetLvl = targetLvl;
        config->Reward = reward;
        _manager->AreasMap[targetLvl] = std::make_shared<level::AreaController>(config);
    }

    // Builds a module as the game would use it: constructed on its view, then injected, then
    // initialized. Initialize() may use injected members, so the order matters. The caller holds
    // the returned pointer for as long as the module is needed.
    template <class TModule, class TView>
    std::shared_ptr<TModule> Module(TView& view) {
        auto module = std::make_shared<TModule>(view);
        _injector->Inject(*module);
        module->Initialize();
        return module;
    }

    void Frame() { _platform.Engine().Frame(); }
    // Runs whole frames until the time is reached, so it can overshoot by part of a frame; zero
    // seconds run none.
    void Advance(double seconds) {
        const double end = _platform.Engine().GetTime().TotalTime() + seconds;
        while (_platform.Engine().GetTime().TotalTime() < end) Frame();
    }

    // Declared first because _scene refers into its engine; being destroyed last, it also outlives
    // the members below.
    TestPlatform _platform;
    engine::Scene& _scene;
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<level::GameManager> _manager;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::Injector> _injector;
    std::shared_ptr<ui::HudManager> _hudManager;
    // These pointers do not own their objects, which live in the scene.
    engine::GameObject* _game = nullptr;
    game::GameView* _gameView = nullptr;
    ui::LevelUpHudView* _levelUpView = nullptr;
    game::Joystick* _joystick = nullptr;
    engine::RectTransform* _progressIcon = nullptr;
    game::LevelView* _levelView = nullptr;
};

}  // namespace testsupport
