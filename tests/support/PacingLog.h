#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"

namespace testsupport {

// What a play-through bought and when, in game time from the first moment of play: the player's
// pacing observer (PlayerOptions::observer), fed every state it looks at.
//   PacingLog pacing;
//   pacing.Start(state.at("time"));
//   options.observer = [&](const engine::Json& state) { pacing.Look(state); };
class PacingLog {
public:
    void Start(double time) { _start = _lastPurchase = time; }

    // Notes the purchases and the level changes since the last look at the state.
    void Look(const engine::Json& state);

    // Seconds from the start to the moment the level was reached; negative when it was not.
    double LevelReached(int level) const {
        return level - 2 < static_cast<int>(_levels.size()) ? _levels[level - 2] : -1.0;
    }
    // Seconds from the start to the purchase of the elevator to the next hotel; negative before.
    double ElevatorBought() const { return _elevator; }
    double LongestWait() const { return _longestWait; }
    size_t Purchases() const { return _purchases; }
    double Since(double time) const { return time - _start; }

    // One line per level reached, then the longest wait and what ended it.
    void Print(const char* name) const;

    // "m:ss".
    static std::string Clock(double seconds);

private:
    void Purchase(double time, const std::string& id);

    double _start = 0, _lastPurchase = 0;
    std::map<std::string, std::pair<bool, int>> _owned;  // id → bought, lvl
    std::vector<double> _levels;                         // [0]: when level 2 was reached, …
    double _elevator = -1;
    size_t _purchases = 0;
    double _longestWait = 0, _longestWaitAt = 0;
    std::string _longestWaitEnd = "nothing";
};

}  // namespace testsupport
