#pragma once

namespace config {
class GameConfig;
class GameModel;
}  // namespace config

namespace game {

// The first entry into a hotel other than a new game's gives its start purse from the content, so
// that its first purchase is within reach at once. Given once a hotel (saved); a hotel entered
// before this existed, with progress made, gets none. Returns the cash given.
int GiveStartPurse(const config::GameConfig& config, config::GameModel& model);

}  // namespace game
