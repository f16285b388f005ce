/*
 * Builds the surroundings that tests of panels need on top of a played hotel. The constructor
 * writes panel templates as test content, instantiates them under a game object, lists their views
 * in the game view and installs the game view and the panel manager in the context. Nothing is
 * awake at that point: a test first sets up its configuration and saved values, then calls Start,
 * and after that shows panels through _hudManager. The destructor disposes the manager while the
 * views and the context still exist.
 */
#pragma once

#include <memory>
#include <string>

#include "core/Context.h"
#include "core/MathUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudManager.h"
#include "level/LevelFixture.h"
#include "panels/GamePlayHudView.h"
#include "panels/LevelUpHudView.h"
#include "panels/PurchaseHudView.h"
#include "panels/RoomUpgradeHudView.h"
#include "panels/SplashScreenHudView.h"
#include "world/CameraController.h"
#include "world/GameConstants.h"
#include "world/GameView.h"
#include "world/Joystick.h"

namespace ui::testing {

// A played hotel with the boot object's side of the panels: the game view with the joystick, the
// camera rig and the player's figure, every panel view made from content the way the boot scene
// makes them, and the panel manager, all in the root context.
class PanelsFixture : public level::testing::LevelFixture {
protected:
    PanelsFixture() {
        // Content comes first, then the templates written into it, and only then the panels, which
        // are instantiated from those files.
        UseContent("hotel-panels-test");
        WriteTemplates();

        _game = &_scene.CreateObject("Game");
        _joystick = &_game->CreateChild("Joystick").AddComponent<game::Joystick>();
        _camera = &_game->CreateChild("CameraRig").AddComponent<game::CameraController>();
        _player = &_game->CreateChild("Player");
        _gameView = &_game->AddComponent<game::GameView>();
        // These links are set by hand, because this game view is added in code and not loaded from
        // a scene.
        _gameView->_joystick = _joystick;
        _gameView->_cameraController = _camera;
        _gameView->_playerView = _player;
        engine::GameObject& canvas = _game->CreateChild("Panels");
        // Panel appends to the game view's list, so _gameView has to be set before the first of
        // these calls.
        _gamePlay = &Panel<GamePlayHudView>(canvas, "GamePlayHud");
        _purchase = &Panel<PurchaseHudView>(canvas, "PurchaseHud");
        _splash = &Panel<SplashScreenHudView>(canvas, "SplashScreenHud");
        _roomUpgrade = &Panel<RoomUpgradeHudView>(canvas, "RoomUpgradeHud");
        _levelUp = &Panel<LevelUpHudView>(canvas, "LevelUpHud");

        _hudManager = std::make_shared<HudManager>();
        // The context shares ownership of what it holds. The platform belongs to the content, so
        // it is wrapped without ownership and is not deleted with the context.
        _context->Install(_hudManager, _game->GetSharedComponent<game::GameView>(),
                          core::Unowned(&Content().Platform()));
        // The same game view a second time, under the interface through which the panels' views
        // are asked for.
        _context->InstallByType<IHudViews>(_game->GetSharedComponent<game::GameView>());
    }

    // Runs before the members and the base fixture go, so the manager can still reach the views
    // and events it has to let go of.
    ~PanelsFixture() override { _hudManager->Dispose(); }

    // Wakes the hotel and the boot object, and injects the panel manager.
    void Start() {
        // The order matters: the hotel wakes first, then the boot object that works with it, and
        // the manager is injected last, when what it depends on is ready.
        Wake();
        _engine.ResumeLifecycle(*_game);
        Inject(*_hudManager);
    }

    // Checks for null before clicking, so a missing button is a test failure and not a crash, and
    // a click the button refuses fails too. The assertion leaves only this helper: the calling
    // test runs on after a failure.
    static void Tap(engine::Button* button) { ASSERT_TRUE(button != nullptr && button->Click()); }

    // Plain pointers to objects and components that live in the scene. They are valid for the
    // length of a test and must not be deleted here.
    engine::GameObject* _game = nullptr;
    engine::GameObject* _player = nullptr;
    game::Joystick* _joystick = nullptr;
    game::CameraController* _camera = nullptr;
    game::GameView* _gameView = nullptr;
    GamePlayHudView* _gamePlay = nullptr;
    PurchaseHudView* _purchase = nullptr;
    SplashScreenHudView* _splash = nullptr;
    RoomUpgradeHudView* _roomUpgrade = nullptr;
    LevelUpHudView* _levelUp = nullptr;
    // Shared with the context, which holds the manager as well.
    std::shared_ptr<HudManager> _hudManager;

private:
    // A panel from its template, inactive, listed in the game view's huds.
    template <class TView>
    TView& Panel(engine::GameObject& parent, const std::string& name) {
        // The name picks both the template file and, by the templates' own convention, the root
        // object that the paths inside it start from.
        engine::GameObject& object = Content().Loader().Instantiate("panels/" + name, parent);
        // Switched off before the hotel wakes, so a panel becomes active only when the manager
        // shows it.
        object.SetActive(false);
        auto* view = object.GetComponent<TView>();
        _gameView->_huds.push_back(view);
        return *view;
    }

    // Each view's fields are bound by path: "@GamePlayHud/Cash" means the child Cash of the root
    // GamePlayHud. Renaming a root or a child therefore means changing the paths that name it. The
    // strings end inside an open children list, which the helpers fill and the last literal
    // closes.
    void WriteTemplates() {
        // One child as JSON, without a comma, so the callers put the commas between children
        // themselves.
        const auto text = [](const char* name) {
            return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Text"}]})";
        };
        // A button gets an image too, in the same object.
        const auto button = [](const char* name) {
            return std::string(R"({"name": ")") + name +
                   R"(", "components": [{"type": "Image"}, {"type": "Button"}]})";
        };
        const auto image = [](const char* name) {
            return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Image"}]})";
        };
        // Every widget the view refers to has its child here, so the tests can read the texts and
        // click the buttons without the real layout.
        WriteResource(
            "panels/GamePlayHud",
            R"({"type": "Template", "object": {"name": "GamePlayHud", "components": [{"type": "GamePlayHudView",
            "_cashText": "@GamePlayHud/Cash", "_lvlText": "@GamePlayHud/Lvl", "_progressText": "@GamePlayHud/Progress",
            "_progressFillImage": "@GamePlayHud/Fill", "_hotelsButton": "@GamePlayHud/Hotels",
            "_playersButton": "@GamePlayHud/Players", "_settingsButton": "@GamePlayHud/Settings",
            "_shopButton": "@GamePlayHud/Shop"}], "children": [)" +
                text("Cash") + "," + text("Lvl") + "," + text("Progress") + "," + image("Fill") + "," +
                button("Hotels") + "," + button("Players") + "," + button("Settings") + "," + button("Shop") +
                "]}}");
        WriteResource(
            "panels/PurchaseHud",
            R"({"type": "Template", "object": {"name": "PurchaseHud", "components": [{"type": "PurchaseHudView",
            "_backgroundImage": "@PurchaseHud/Dim", "_infoText": "@PurchaseHud/Info"}], "children": [)" +
                image("Dim") + "," + text("Info") + "]}}");
        WriteResource(
            "panels/SplashScreenHud",
            R"({"type": "Template", "object": {"name": "SplashScreenHud", "components": [{"type": "SplashScreenHudView",
            "_icon": "@SplashScreenHud/Icon", "_fillBarImage": "@SplashScreenHud/Fill",
            "_appVersionText": "@SplashScreenHud/Version", "_deviceIDText": "@SplashScreenHud/Device"}], "children": [)" +
                image("Icon") + "," + image("Fill") + "," + text("Version") + "," + text("Device") + "]}}");
        // Names the slot's template by path instead of containing it, so the slots' container
        // starts out empty.
        WriteResource(
            "panels/RoomUpgradeHud",
            R"({"type": "Template", "object": {"name": "RoomUpgradeHud", "components": [{"type": "RoomUpgradeHudView",
            "_roomSlotTemplate": "panels/RoomSlot", "_lvlText": "@RoomUpgradeHud/Lvl",
            "_container": "@RoomUpgradeHud/Slots"}], "children": [)" +
                text("Lvl") + R"(, {"name": "Slots", "components": [{"type": "RectTransform"}]}]}})");
        // The button sits on the slot's root, hence the path "@RoomSlot" with no child after it.
        // The icon is the only child.
        WriteResource("panels/RoomSlot",
                      R"({"type": "Template", "object": {"name": "RoomSlot", "components": [{"type": "Image"},
            {"type": "Button"}, {"type": "RoomSlotView", "_button": "@RoomSlot", "_icon": "@RoomSlot/Icon"}],
            "children": [)" +
                          image("Icon") + "]}}");
        // The close button, the level and the reward are the three children, and each is bound to
        // a field of the view.
        WriteResource(
            "panels/LevelUpHud",
            R"({"type": "Template", "object": {"name": "LevelUpHud", "components": [{"type": "LevelUpHudView",
            "_closeButton": "@LevelUpHud/Close", "_lvlText": "@LevelUpHud/Lvl", "_rewardText": "@LevelUpHud/Reward"}],
            "children": [)" +
                button("Close") + "," + text("Lvl") + "," + text("Reward") + "]}}");
    }
};

}  // namespace ui::testing
