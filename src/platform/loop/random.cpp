/*
 * Derives every number from one 64-bit state that `NextBits` advances by one step a call, so the
 * seed and the order of calls decide the results.
 */
#include "platform/loop/random.h"

#include <limits>

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace homeroom {

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Next() {
    return Next(std::numeric_limits<int>::max());
}

int Random::Next(int min, int limit) {
    if (limit < min) throw ArgumentOutOfRangeException(fmt::format("No number lies from {} up to {}", min, limit));
    // Widened first, as the distance between two ints may not fit an int.
    const auto count = static_cast<uint64_t>(static_cast<int64_t>(limit) - min);
    // Scales 32 random bits to `count`: 0x80000000 with a count of 6 gives 3.
    return static_cast<int>(min + static_cast<int64_t>((NextBits() >> 32) * count >> 32));
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Range(float min, float max) {
    return min + static_cast<float>(NextDouble()) * (max - min);
}

}  // namespace homeroom
