#pragma once

#include <memory>

namespace core {
class Context;
}
namespace game {
class GameView;
}  // namespace game

namespace level {
class GameManager;

class PlayerController;

// The steps of starting and ending play in a hotel that concern the player, the camera rig and the
// joystick. Each is called at its own point of the playing state's entry and exit.

// Creates the chosen character (the saved index, or character 0 when the configuration lacks it)
// on the game view's player figure, stores it as the registry's Player, turns it to (0, 180, 0),
// makes it the camera rig's target and enables the rig. The context must hold the GameConfig,
// the GameManager and the GameView. Throws std::out_of_range when the configuration has neither
// character, std::logic_error when the game view has no player figure.
std::shared_ptr<PlayerController> CreatePlayer(const std::shared_ptr<core::Context>& context);
// Switches the player to standing idle; the last step of starting play.
void StartPlayer(PlayerController& player);
// Disables the camera rig; the first step of ending play.
void DisableCameraRig(const game::GameView& gameView);
// Copies the saved visibility flag to the joystick and enables it.
void EnableJoystick(const game::GameView& gameView, bool joystickVisibility);
void DisableJoystick(const game::GameView& gameView);
// Leaves the player's state (its exit runs) and forgets the registry's Player.
void DisposePlayer(GameManager& gameManager);

}  // namespace level
