/*
 * Fills and sums the table of points per level; AddLvl has to create a level before AddReward can
 * add to it.
 */
#include "world/LevelView.h"

#include <stdexcept>
#include <string>

namespace game {

void LevelView::AddLvl(int lvl) {
    // emplace leaves an existing entry alone, so a duplicate throws without losing its points.
    if (!_progressMaxMap.emplace(lvl, 0).second) {
        throw std::invalid_argument("level " + std::to_string(lvl) + " is already in the progress table");
    }
}

void LevelView::AddReward(int lvl, int reward) {
    auto it = _progressMaxMap.find(lvl);
    if (it == _progressMaxMap.end()) {
        throw std::out_of_range("level " + std::to_string(lvl) + " is not in the progress table");
    }
    it->second += reward;
}

int LevelView::MaxProgress(int currentLvl) const {
    int total = 0;
    for (const auto& [lvl, points] : _progressMaxMap) {
        // With 2 → 10 and 4 → 5, a currentLvl of 3 gives 10.
        if (lvl <= currentLvl) total += points;
    }
    return total;
}

}  // namespace game
