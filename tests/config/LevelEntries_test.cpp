/*
 * Checks which entry of a place's level array is used at a given level. Running values come from
 * the entry at the level itself, while upgrade conditions come from the one after it, or from the
 * last entry once the highest level is reached. A level with no entry of its own throws.
 */
#include "config/LevelEntries.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "config/RoomConfig.h"

namespace config {
namespace {

struct LevelCase {
    int lvl;
    std::size_t count;
    int running;  // entry index of the running values
    int upgrade;  // entry index of the upgrade conditions
    bool isMax;
};

class APlaceReadsItsLevelArray : public ::testing::TestWithParam<LevelCase> {};

TEST_P(APlaceReadsItsLevelArray, RunningValuesFromItsLevelAndUpgradesFromTheNext) {
    const LevelCase& c = GetParam();
    std::vector<RoomLvlConfig> lvls(c.count);
    // StayFee is set to the entry's own index, so the fee read back tells which entry was chosen.
    for (std::size_t i = 0; i < lvls.size(); ++i) lvls[i].StayFee = static_cast<int>(i);
    EXPECT_EQ(RunningLevelEntry(lvls, c.lvl).StayFee, c.running);
    EXPECT_EQ(UpgradeLevelEntry(lvls, c.lvl).StayFee, c.upgrade);
    EXPECT_EQ(IsMaxLevel(c.lvl, c.count), c.isMax);
}

INSTANTIATE_TEST_SUITE_P(Levels, APlaceReadsItsLevelArray,
                         ::testing::Values(LevelCase{0, 3, 0, 1, false}, LevelCase{1, 3, 1, 2, false},
                                           LevelCase{2, 3, 2, 2, true}, LevelCase{0, 1, 0, 0, true}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.lvl) + "Of" +
                                    std::to_string(info.param.count);
                         });

TEST(ALevelWithoutAnEntry, IsAnOutOfRangeError) {
    const std::vector<RoomLvlConfig> lvls(2);
    EXPECT_THROW(RunningLevelEntry(lvls, 2), std::out_of_range);
    // Only a level that exists may fall back to the last entry: with 2 entries, level 1 reads
    // entry 1, but level 2 throws.
    EXPECT_THROW(UpgradeLevelEntry(lvls, 2), std::out_of_range);
    EXPECT_THROW(RunningLevelEntry(lvls, -1), std::out_of_range);
    EXPECT_THROW(UpgradeLevelEntry(std::vector<RoomLvlConfig>{}, 0), std::out_of_range);
}

}  // namespace
}  // namespace config
