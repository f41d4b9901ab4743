#pragma once

#include <algorithm>

namespace homeroom {
inline namespace NumberExtensions {

constexpr bool IsEven(int value) {
    return value % 2 == 0;
}

constexpr bool IsOdd(int value) {
    return !IsEven(value);
}

/// Unlike `std::clamp` it accepts crossed bounds, where `max` wins.
constexpr double Clamp(double value, double min, double max) {
    return std::min(std::max(value, min), max);
}

}  // namespace NumberExtensions
}  // namespace homeroom
