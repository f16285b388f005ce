#pragma once

#include <map>
#include <string>

#include "engine/Json.h"

namespace game {
class GamePlayState;
}
namespace level {
class ItemController;
}

namespace app {

// The staff's part of the driver's state: "staff", every cleaner and loader (id, kind, state class,
// lvl, bought, maxed, prices, speed, area, visible, position, home, what it carries and the zone it
// has claimed), and the loaders' goods in flight added to "goods" ("loader", or "cabin" with the
// cabin's id and "by" the loader's). Fields are part of the driver protocol: add, never rename.
void AddStaffSnapshot(engine::Json& state, const game::GamePlayState* play);
// Names each member of staff (by id) as the owner of its buy zone, for the state's "zones".
void AddStaffZoneOwners(std::map<const level::ItemController*, std::string>& owners,
                        const game::GamePlayState* play);

}  // namespace app
