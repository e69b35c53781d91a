#pragma once

#include <cstdint>

namespace engine {

// The run's random source: a seedable PCG32 generator, so a seed gives the same choices on
// every machine.
class Random {
public:
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // uniform in [0, 1]
    static void SetSeed(std::uint64_t seed);
};

}  // namespace engine
