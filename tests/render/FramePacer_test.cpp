#include "render/FramePacer.h"

#include <gtest/gtest.h>

namespace render {
namespace {

struct Display {
    const char* name;
    double hertz;
    int drawnOf600;  // frames drawn of 600 offered
};

class FramePacerOnADisplay : public ::testing::TestWithParam<Display> {};

TEST_P(FramePacerOnADisplay, DrawsAtMostSixtyFramesASecond) {
    const Display display = GetParam();
    FramePacer pacer(60.0);
    int drawn = 0;
    for (int blank = 0; blank < 600; ++blank) {
        // A little jitter, as a real display's blanks have.
        const double now = blank * 1000.0 / display.hertz + (blank % 3 - 1) * 0.4;
        if (pacer.Due(now)) ++drawn;
    }
    EXPECT_NEAR(drawn, display.drawnOf600, 2) << display.name;
}

INSTANTIATE_TEST_SUITE_P(Displays, FramePacerOnADisplay,
                         ::testing::Values(Display{"30Hz", 30.0, 600}, Display{"60Hz", 60.0, 600},
                                           Display{"90Hz", 90.0, 400}, Display{"120Hz", 120.0, 300},
                                           Display{"144Hz", 144.0, 250}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacer, DrawsAtOnceAfterAPauseWithoutCatchingUp) {
    FramePacer pacer(60.0);
    EXPECT_TRUE(pacer.Due(0.0));
    EXPECT_FALSE(pacer.Due(8.3));
    EXPECT_TRUE(pacer.Due(16.7));
    // Two seconds away: the first blank back draws, and the next one a whole frame later only.
    EXPECT_TRUE(pacer.Due(2000.0));
    EXPECT_FALSE(pacer.Due(2008.3));
    EXPECT_TRUE(pacer.Due(2016.7));
}

}  // namespace
}  // namespace render
