/*
 * Checks the conversion between Euler angles in degrees and quaternions, by round trip and by
 * where the forward axis ends up.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

namespace {

TEST(EulerAngles, SurviveARoundTripThroughAQuaternion) {
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 10}, {0, 180, 0}, {350, 270, 5}, {90, 30, 0}};
    for (const glm::vec3& degrees : cases) {
        const glm::quat rotation = engine::EulerToQuat(degrees);
        const glm::quat back = engine::EulerToQuat(engine::QuatToEuler(rotation));
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1. The angles are not compared here, since different triples can describe
        // one rotation, as at 90 degrees of pitch.
        EXPECT_NEAR(std::abs(glm::dot(rotation, back)), 1.0f, 1e-5f)
            << degrees.x << "," << degrees.y << "," << degrees.z;
    }
    EXPECT_TRUE(engine::ApproximatelyEqual(engine::QuatToEuler(engine::EulerToQuat({30, 45, 10})),
                                           {30, 45, 10}, 1e-3f));
}

TEST(EulerAngles, PitchTiltsForwardDownAndYawTurnsForwardTowardsRight) {
    EXPECT_TRUE(engine::ApproximatelyEqual(engine::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(engine::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
}

}  // namespace
