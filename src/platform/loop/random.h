#pragma once

#include <cstdint>

namespace homeroom {

/// A seeded generator whose sequence is the same with every compiler and library.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t NextBits();
    /// From 0 up to, not including, the largest `int`.
    int Next();
    /// From 0 up to, not including, `limit`; 0 if that is 0.
    int Next(int limit) { return Next(0, limit); }
    /// From `min` up to, not including, `limit`; `min` if they are equal. Throws if `limit` is below `min`.
    int Next(int min, int limit);
    /// From 0 up to, not including, 1.
    double NextDouble();
    float Range(float min, float max);

private:
    uint64_t _state;
};

}  // namespace homeroom
