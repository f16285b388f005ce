/*
 * Sets up the stage on which the player tests run. The constructor builds the game view, joystick,
 * camera rig and player figure, links them, installs the view in the context and runs one frame.
 * CreatePlayer then adds the model and controller and registers the controller with the manager,
 * but enters no state, so a test has to switch to one itself. From there Push and Release play a
 * single finger on the stick while the test steps frames and reads the view, the agent or the
 * state name.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "engine/Engine.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "hud/HudManager.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerSetup.h"
#include "level/player/PlayerView.h"
#include "level/world/GameManager.h"
#include "support/GameTestBed.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"

namespace playertest {

// A played hotel reduced to what the player needs: the clock, the registry, a game view with a
// joystick and a camera rig, and the player standing at the origin facing +Z.
class PlayerFixture : public ::testing::Test, protected testsupport::GameTestBed {
protected:
    static constexpr float kWalkSpeed = 4.0f;
    static constexpr float kRotateSpeed = 10.0f;

    // Attributes is static, so the base can take it before this object's own members exist. _scene
    // is a reference and has to be bound here, from the engine the base has already set up.
    PlayerFixture() : GameTestBed(Attributes), _scene(_engine.CreateScene("Boot")) {
        UseContent("hotel-level-test");

        engine::GameObject& game = _scene.CreateObject("Game");
        game.AddComponent<game::GameView>();
        _gameView = game.GetSharedComponent<game::GameView>();

        engine::GameObject& input = _scene.CreateObject("Joystick");
        _joystick = &input.AddComponent<game::Joystick>();
        engine::GameObject& ring = input.CreateChild("Ring");
        _joystick->_background = &ring;
        _joystick->_handle = &ring.CreateChild("Knob");

        engine::GameObject& rig = _scene.CreateObject("CameraRig");
        _rig = &rig.AddComponent<game::CameraController>();

        engine::GameObject& figure = _scene.CreateObject("Player");
        _agent = &figure.AddComponent<engine::NavigationAgent>();
        _view = &figure.AddComponent<level::PlayerView>();
        _view->_navigationAgent = _agent;

        // Linked before the Frame() below, so the view has its joystick, rig and figure when the
        // components start.
        _gameView->_joystick = _joystick;
        _gameView->_cameraController = _rig;
        _gameView->_playerView = &figure;

        _context->Install(std::make_shared<ui::HudManager>(), _gameView);
        Frame();  // components start
    }

    // As play ends: the registry lets go of the player, whose context refers back to the root.
    ~PlayerFixture() override {
        // Only CreatePlayer sets Player here, so a test that never called it has nothing to
        // dispose.
        if (_manager->Player) level::DisposePlayer(*_manager);
    }

    // The player's attributes and its one look.
    static void Attributes(config::GameConfig& config) {
        config.AttributesMap[config::AttributeType::Capacity] = {"CAPACITY", config::AttributeType::Capacity,
                                                                 "", 3};
        config.AttributesMap[config::AttributeType::WalkSpeed] = {"SPEED", config::AttributeType::WalkSpeed,
                                                                  "", kWalkSpeed};
        config.AttributesMap[config::AttributeType::RotateSpeed] = {
            "AGILITY", config::AttributeType::RotateSpeed, "", kRotateSpeed};
        // CreatePlayer reads this entry with at(0), which throws if the key is missing.
        config.PlayersMap[0] = config::PlayerConfig{};
    }

    // Creates the player the way play starts, without the idle state.
    void CreatePlayer() {
        auto model =
            std::make_shared<level::PlayerModel>(_config->PlayersMap.at(0), *_config, *_manager->Model);
        _player = std::make_shared<level::PlayerController>(*_view, model, _context);
        _manager->Player = _player;
    }

    // Tests multiply speeds and frame counts by this to get the distances and remaining times they
    // expect.
    float FrameTime() const { return _engine.GetTime().DeltaTime(); }

    static engine::PointerEventData Pointer(int id, glm::vec2 position, glm::vec2 delta) {
        engine::PointerEventData event;
        event.PointerId = id;
        event.Position = position;
        event.Delta = delta;
        return event;
    }
    // Puts the first finger down and pushes the stick to (h, v) of its travel.
    void Push(float h, float v) {
        const glm::vec2 centre(500.0f, 500.0f);
        // Only the first push puts the finger down; later ones move the same touch until Release
        // ends it.
        if (!_joystick->IsTouched()) {
            _joystick->OnPointerDown(Pointer(0, centre, {0, 0}));
            _joystick->OnDrag(Pointer(0, centre + glm::vec2(0, 1), {0, 1}));
        }
        // Read after the touch, so the target is measured from where the ring stands now. A push
        // of (0, 0.5) puts the finger half of _maxRadius above it.
        const glm::vec3 ring = _joystick->_background->GetTransform().Position();
        const glm::vec2 target = glm::vec2(ring.x, ring.y) + glm::vec2(h, v) * game::Joystick::_maxRadius;
        _joystick->OnDrag(Pointer(0, target, {1, 1}));
    }
    void Release() { _joystick->OnPointerUp(Pointer(0, {500, 500}, {0, 0})); }

    std::string StateName() const { return _view->CurrentState(); }

    engine::Scene& _scene;
    std::shared_ptr<game::GameView> _gameView;
    game::Joystick* _joystick = nullptr;
    game::CameraController* _rig = nullptr;
    engine::NavigationAgent* _agent = nullptr;
    level::PlayerView* _view = nullptr;
    // Empty until CreatePlayer; the manager then shares the same controller.
    std::shared_ptr<level::PlayerController> _player;
};

}  // namespace playertest
