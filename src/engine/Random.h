#pragma once

#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace engine {

// The engine's one random source. Seeded, so a run with a fixed seed repeats exactly.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _engine(seed) {}

    void Seed(uint64_t seed) { _engine.seed(seed); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value();
    glm::vec3 InsideUnitSphere();

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
