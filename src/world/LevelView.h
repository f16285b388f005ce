#pragma once

#include <map>

#include "core/BehaviourComponent.h"

namespace engine {
class Transform;
}

namespace game {

// The root component of a hotel scene: where guests appear, and the hotel's level-progress
// table (level number that unlocks an area → progress points needed while at that level).
class LevelView : public core::BehaviourComponent {
public:
    engine::Transform* UnitSpawnPoint() const { return _unitSpawnPoint; }

    // Adds a level with no points; a level that is already there is a content error
    // (std::invalid_argument).
    void AddLvl(int lvl);
    // Adds points to a level that must exist (std::out_of_range otherwise).
    void AddReward(int lvl, int reward);
    // The points of every level up to and including currentLvl.
    int MaxProgress(int currentLvl) const;
    int MaxLevels() const { return static_cast<int>(_progressMaxMap.size()) + 1; }
    const std::map<int, int>& ProgressMaxMap() const { return _progressMaxMap; }

    engine::Transform* _unitSpawnPoint = nullptr;

private:
    std::map<int, int> _progressMaxMap;
};

}  // namespace game
