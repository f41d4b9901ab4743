#pragma once

#include <cmath>
#include <string>

#include "platform/text/format.h"

namespace homeroom {

/// To one decimal; an exact half goes to the even digit.
inline double RoundToTenths(double value) {
    return std::nearbyint(value * 10) / 10;
}

/// How reputation and scores are shown: "12.2", or "12" if that is all.
inline std::string FormatTenths(double value) {
    return text::Format(text::CurrentCulture(), "{0}", RoundToTenths(value));
}

}  // namespace homeroom
