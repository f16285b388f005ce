#include "render/RenderScale.h"

#include <gtest/gtest.h>

namespace render {
namespace {

constexpr double kBudget = 1000.0 / 60.0;

void Frames(RenderScale& scale, int count, double milliseconds) {
    for (int i = 0; i < count; ++i) scale.Report(milliseconds, kBudget);
}

TEST(RenderScale, StepsDownWhileFramesStaySlowAndUpWhileTheyLeaveRoomWithinItsLimits) {
    RenderScale scale(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
    // A few slow frames (a purchase, a hotel loading) are no reason to blur the world.
    Frames(scale, RenderScale::kSlowFramesToLower - 1, 30.0);
    Frames(scale, 1, 10.0);
    Frames(scale, RenderScale::kSlowFramesToLower - 1, 30.0);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
    // Slow for good: a step each half second, down to the lowest and no further.
    Frames(scale, RenderScale::kSlowFramesToLower * 20, 30.0);
    EXPECT_FLOAT_EQ(scale.Scale(), 0.5f);
    // Near the budget it holds; well under it, it climbs back to the highest.
    Frames(scale, RenderScale::kQuickFramesToRaise * 2, kBudget * 0.9);
    EXPECT_FLOAT_EQ(scale.Scale(), 0.5f);
    Frames(scale, RenderScale::kQuickFramesToRaise, 5.0);
    EXPECT_NEAR(scale.Scale(), 0.6f, 1e-5f);
    Frames(scale, RenderScale::kQuickFramesToRaise * 20, 5.0);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScale, NewLimitsMoveTheScaleInsideThemAtOnce) {
    RenderScale scale(0.7f, 1.0f);
    scale.SetLimits(0.5f, 0.75f);
    EXPECT_FLOAT_EQ(scale.Scale(), 0.75f);
    scale.SetLimits(0.7f, 1.0f);
    EXPECT_FLOAT_EQ(scale.Scale(), 0.75f);  // and climbs from there when there is room
    // Limits the wrong way round or out of range still give a usable scale.
    scale.SetLimits(2.0f, 1.5f);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScale, AChosenSettingStartsAtItsHighestAndTheSameOneGivenAgainChangesNothing) {
    RenderScale scale(0.6f, 1.0f);
    scale.Follow(0.6f, 1.0f);
    Frames(scale, RenderScale::kSlowFramesToLower * 2, 30.0);
    EXPECT_NEAR(scale.Scale(), 0.8f, 1e-5f);
    scale.Follow(0.6f, 1.0f);  // every frame: the frames' verdict stands
    EXPECT_NEAR(scale.Scale(), 0.8f, 1e-5f);
    scale.Follow(0.5f, 0.7f);
    EXPECT_FLOAT_EQ(scale.Scale(), 0.7f);
    scale.Follow(0.6f, 1.0f);
    EXPECT_FLOAT_EQ(scale.Scale(), 1.0f);
}

}  // namespace
}  // namespace render
