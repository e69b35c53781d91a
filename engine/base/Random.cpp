/*
 * Draws numbers from one generator shared by the whole process, so each draw changes what later
 * callers get. A seed repeats a run only if the draws come in the same order.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    // Must be odd for the generator to reach its full period; SetSeed sets the lowest bit for
    // that.
    std::uint64_t inc = 0xda3e39cb94b95bdbULL;

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        // The mask keeps the shift at 0 when `rot` is 0; a shift by 32 would be undefined.
        return (xorShifted >> rot) | (xorShifted << ((-rot) & 31u));
    }

    // Unbiased integer in [0, bound) (Lemire's method).
    std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t m = std::uint64_t{Next()} * bound;
        auto low = static_cast<std::uint32_t>(m);
        if (low < bound) {
            // This is 2^32 modulo `bound`, 4 for a bound of 6. Draws whose low half is below it
            // are repeated, which evens out the results.
            const std::uint32_t threshold = -bound % bound;
            while (low < threshold) {
                m = std::uint64_t{Next()} * bound;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }
};

Pcg32& Generator() {
    static Pcg32 generator;
    return generator;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracts in 64 bits because the span of two ints can exceed an int.
    const auto span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Generator().Below(span)));
}

float Random::Value() {
    return static_cast<float>(Generator().Next() / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

void Random::SetSeed(std::uint64_t seed) {
    Pcg32& g = Generator();
    g.state = 0;
    g.inc = (seed << 1u) | 1u;
    g.Next();
    g.state += 0x853c49e6748fea9bULL ^ seed;
    g.Next();
}

}  // namespace engine
