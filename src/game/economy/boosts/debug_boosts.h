#pragma once

#include <cstdint>
#include <string_view>

namespace homeroom {

/// A timed boost that the debug console adds as a bundle would, for no gems.
struct DebugBoost {
    std::string_view Name;
    int64_t Seconds = 0;
    double Factor = 1;
};

/// A savegame played with them keeps them, in any build.
inline constexpr DebugBoost DebugBoosts[] = {
    {"Add2x30secondsBoost", 30, 2},
    {"Add7x1minBoost", 60, 7},
    {"Add50x2minBoost", 120, 50},
    {"Add1000x10secondsBoost", 10, 1000},
};

}  // namespace homeroom
