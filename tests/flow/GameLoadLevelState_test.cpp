#include "flow/GameLoadLevelState.h"

#include <gtest/gtest.h>

namespace {

TEST(HotelIndexClamp, KeepsTheSavedHotelInsideTheHotelScenesOfTheBuild) {
    // Three scenes: the boot scene and hotels 1 and 2.
    const std::pair<int, int> cases[] = {{0, 1}, {-4, 1}, {1, 1}, {2, 2}, {3, 2}, {40, 2}};
    for (const auto& [saved, loaded] : cases) {
        EXPECT_EQ(game::GameLoadLevelState::ClampHotel(saved, 3), loaded) << "saved " << saved;
    }
}

}  // namespace
