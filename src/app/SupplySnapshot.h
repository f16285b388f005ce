#pragma once

#include "engine/Json.h"

namespace game {
class GamePlayState;
}
namespace level {
class GameManager;
}

namespace app {

// The supply's part of the driver's state: the utility room among the places, and "goods", every
// good in flight with where it is going ("player", "cabin" with the cabin's id, or "discard").
// Fields are part of the driver protocol: add, never rename.
void AddSupplySnapshot(engine::Json& state, const level::GameManager& manager,
                       const game::GamePlayState* play);

}  // namespace app
