#pragma once

namespace engine {

// How a figure's body stands while an animator state plays: what the renderer draws. The game
// names its states as it likes and says which pose each one is, so a renamed state keeps its pose.
enum class Pose { Idle, Walk, Sleep, Clean, Sit, Reception, Carry };

}  // namespace engine
