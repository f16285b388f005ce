/*
 * Checks that a seed fixes the sequence and that drawn values keep within their bounds, through
 * repeated draws instead of known values.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

TEST(EngineRandom, TheSameSeedGivesTheSameSequence) {
    engine::Random first(42), second(42), other(43);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const int a = first.Range(0, 1000);
        EXPECT_EQ(a, second.Range(0, 1000));
        // Two seeds may agree on a single draw by chance, so one difference among the 20 is
        // enough.
        differs = differs || a != other.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(EngineRandom, StaysInsideItsRanges) {
    engine::Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const int whole = random.Range(3, 6);
        EXPECT_GE(whole, 3);
        // The upper end of a whole-number range is excluded: 3 to 6 gives 3, 4 or 5. The float
        // range below admits both ends.
        EXPECT_LT(whole, 6);
        const float value = random.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        const float ranged = random.Range(-2.0f, 2.0f);
        EXPECT_GE(ranged, -2.0f);
        EXPECT_LE(ranged, 2.0f);
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its lower end";
}

}  // namespace
