#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/geometry.h"

namespace homeroom::host {

struct CharacterReport {
    std::string Id;
    /// "student", "teacher", "cook" or "janitor".
    std::string Kind;
    Vector3 Position{0};
    std::string State;
    std::string Area;
};

/// What only the game knows of itself.
struct GameReport {
    /// The stack of open panels, from the bottom.
    std::vector<std::string> Panels;
    /// The time of the school day: "08:15".
    std::optional<std::string> Time;
    int Trash = 0;
    /// The visible ones.
    std::vector<CharacterReport> Characters;
};

/// Answers `playtest`. A feature binds one in its scope and fills in the fields it knows; the game itself never asks.
class IProbe {
public:
    virtual ~IProbe() = default;
    virtual void Report(GameReport& report) const = 0;
};

}  // namespace homeroom::host
