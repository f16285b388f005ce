#pragma once

#include "engine/Json.h"

namespace app {

class DriverSession;
class GameRuntime;

// The driver's input commands, all through the engine's pointer events as a finger would give them:
//   touch down X Y | touch move X Y | touch up     pointer 0, screen pixels (origin bottom left)
//   stick H V | stick release                      hold the joystick in a direction, or let go
//   walk X Z [max FRAMES]                          steer to a world point, then let go
//   click NAME                                     tap the active, interactable button so named
// Pointer events take effect in the next frame's input phase; stick, walk and click run the frames
// they need.
void AddInputCommands(DriverSession& session, GameRuntime& runtime);

// The `player` part of the state: {"position":[x,y,z],"state":"PlayerIdleState","carrying":[…]}, or
// null while no hotel is played.
engine::Json PlayerStateJson(const GameRuntime& runtime);
// The `joystick` part of the state: {"enabled":true,"touched":false}, or null without a joystick.
engine::Json JoystickStateJson(const GameRuntime& runtime);
// The camera rig (where it is, whom it follows), the world and panel lights, how many cameras
// draw into a panel's picture, and the world labels drawn now (path, screen rectangle in pixels from
// the bottom left, opacity).
engine::Json ViewStateJson(GameRuntime& runtime);

}  // namespace app
