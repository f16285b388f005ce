#pragma once

#include <memory>

#include "engine/Json.h"

namespace game {

class GamePlayState;
}  // namespace game
namespace level {
class GameManager;
}

namespace app {

// The driver's picture of a played hotel: every place with its state and prices, the zones that
// want attention, and the guests. Fields are part of the driver protocol: add, never rename.
void AddWorldSnapshot(engine::Json& state, const level::GameManager& manager,
                      const game::GamePlayState* play);

}  // namespace app
