#pragma once

#include <cmath>
#include <string>

#include "platform/text/format.h"

namespace homeroom {

/// To one decimal; an exact half goes to the even digit.
inline double RoundToTenths(double value) {
    // From 2^52 on every double is whole, and ten times the largest ones is no longer finite.
    if (!(std::abs(value) < 0x1p52)) return value;
    return std::nearbyint(value * 10) / 10;
}

/// How reputation and scores are shown: "12.2", or "12" if that is all.
inline std::string FormatTenths(double value) {
    return text::Format(text::CurrentCulture(), "{0}", RoundToTenths(value));
}

}  // namespace homeroom
