/*
 * Sets up and tears down the player around a stay in a hotel. CreatePlayer() picks the character,
 * builds its model and controller, stores the player in the GameManager, places the figure and
 * aims the camera at it. StartPlayer() must follow to give it a first state, and DisposePlayer()
 * ends the stay. The remaining functions switch the camera rig and joystick, and those that look
 * one up do nothing when the game view has none.
 */
#include "level/player/PlayerSetup.h"

#include <stdexcept>
#include <string>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Log.h"
#include "engine/scene/GameObject.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerStartView.h"
#include "level/player/PlayerStates.h"
#include "level/player/PlayerView.h"
#include "level/world/GameManager.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"
#include "world/LevelView.h"

namespace level {
namespace {

// A saved index that is not configured falls back to character 0: with characters 0 to 2, a saved
// 7 yields 0. Only when 0 is missing too does it throw. The reference points into the map, so it
// is valid only while the configuration keeps that entry.
const config::PlayerConfig& ChoosePlayerConfig(const config::GameConfig& config, int savedIndex) {
    auto it = config.PlayersMap.find(savedIndex);
    if (it == config.PlayersMap.end()) it = config.PlayersMap.find(0);
    if (it == config.PlayersMap.end()) {
        throw std::out_of_range("the configuration has neither character " + std::to_string(savedIndex) +
                                " nor character 0");
    }
    return it->second;
}

}  // namespace

std::shared_ptr<PlayerController> CreatePlayer(const std::shared_ptr<core::Context>& context) {
    const auto config = context->Get<config::GameConfig>();
    const auto gameManager = context->Get<GameManager>();
    const auto gameView = context->Get<game::GameView>();

    engine::GameObject* figure = gameView->PlayerView();
    PlayerView* view = figure != nullptr ? figure->GetComponent<PlayerView>() : nullptr;
    // Unlike the start marker and the camera rig, the figure is mandatory: without it there is
    // nothing to control.
    if (view == nullptr) throw std::logic_error("the game view has no player figure with a PlayerView");

    const config::PlayerConfig& playerConfig = ChoosePlayerConfig(*config, gameManager->Model->Player);
    auto model = std::make_shared<PlayerModel>(playerConfig, *config, *gameManager->Model);
    auto player = std::make_shared<PlayerController>(*view, std::move(model), context);
    gameManager->Player = player;

    // Every entry into a hotel (first visit, travel, restart, reload) starts at its marker: the
    // figure is shared by all hotels and would otherwise stand where it left the last one.
    view->SetEuler({0.0f, 180.0f, 0.0f});
    // A level view is optional here; without one, the search for a marker is skipped and the
    // warning below is logged.
    const auto levelView = context->Contains<game::LevelView>() ? context->Get<game::LevelView>() : nullptr;
    const PlayerStartView* start = levelView ? PlayerStartView::Find(levelView->GetGameObject()) : nullptr;
    if (start != nullptr) {
        start->PlacePlayer(*view);
    } else {
        core::Log::Warning("The hotel has no PlayerStartView; the player starts where it stands");
    }
    // Runs after the placement above, because the rig copies the figure's position and would
    // otherwise frame the old spot.
    if (game::CameraController* rig = gameView->CameraController()) {
        rig->SetTarget(&view->GetTransform());
        rig->SetEnabled(true);
        // Framed on the player from the first drawn frame, not gliding over from the last hotel.
        rig->SetPosition(view->GetTransform().Position());
    }
    return player;
}

// Kept apart from CreatePlayer(), so a caller can finish its own setup before the idle state is
// entered and ON_IDLE is raised.
void StartPlayer(PlayerController& player) {
    player.SwitchToState(std::make_shared<PlayerIdleState>());
}

void DisableCameraRig(const game::GameView& gameView) {
    if (game::CameraController* rig = gameView.CameraController()) rig->SetEnabled(false);
}

void EnableJoystick(const game::GameView& gameView, bool joystickVisibility) {
    if (game::Joystick* joystick = gameView.Joystick()) {
        joystick->JoystickVisibility(joystickVisibility);
        joystick->SetEnabled(true);
    }
}

void DisableJoystick(const game::GameView& gameView) {
    gameView.SetJoystickEnabled(false);
}

void DisposePlayer(GameManager& gameManager) {
    if (gameManager.Player == nullptr) return;
    // The current state's exit runs while the manager still refers to the player. After the reset,
    // a second call returns at once.
    gameManager.Player->Dispose();
    gameManager.Player.reset();
}

}  // namespace level
