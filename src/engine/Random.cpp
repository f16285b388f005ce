/*
 * Draws integers, floats and points from one seeded generator, so the order of calls decides what
 * each one gets.
 */
#include "engine/Random.h"

#include <glm/geometric.hpp>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits give every float step of [0, 1] evenly, both ends included.
    return static_cast<float>(_engine() >> 40) / static_cast<float>((1u << 24) - 1);
}

glm::vec3 Random::InsideUnitSphere() {
    // Points in the cube but outside the sphere are redrawn, which keeps the density even; about
    // half pass.
    for (;;) {
        glm::vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

}  // namespace engine
