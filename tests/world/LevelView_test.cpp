/*
 * Checks that rewards add up cumulatively across levels, and that rejected additions throw without
 * changing the level count.
 */
#include "world/LevelView.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(LevelProgressTable, SumsThePointsOfEveryLevelUpToTheCurrentOne) {
    game::LevelView view;
    for (int lvl : {1, 3, 5}) view.AddLvl(lvl);
    view.AddReward(1, 10);
    view.AddReward(3, 15);
    view.AddReward(3, 5);
    view.AddReward(5, 30);

    // Level 3 gives 10 + 15 + 5 = 30; 4 was not added, so it keeps 30, and 9 stays at the full 60.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 10}, {2, 10}, {3, 30}, {4, 30}, {5, 60}, {9, 60}};
    for (const auto& [lvl, expected] : cases) EXPECT_EQ(view.MaxProgress(lvl), expected) << "level " << lvl;
    // One more than the three levels added.
    EXPECT_EQ(view.MaxLevels(), 4);
}

TEST(LevelProgressTable, RefusesATwiceAddedLevelAndARewardForAnUnknownLevel) {
    game::LevelView view;
    view.AddLvl(1);
    EXPECT_THROW(view.AddLvl(1), std::invalid_argument);
    EXPECT_THROW(view.AddReward(2, 5), std::out_of_range);
    EXPECT_EQ(view.MaxLevels(), 2);
}

}  // namespace
