#pragma once

#include <span>
#include <string>
#include <string_view>

namespace homeroom::playtest {

class Driver;

/// A stage of the game for the random player to begin at.
struct StartingPoint {
    std::string_view Name;
    /// The text of savegame.json. Null for a first start.
    std::string (*Savegame)();

    static std::span<const StartingPoint> All();
    /// Throws `ArgumentException`, which lists the names.
    static const StartingPoint& Named(std::string_view name);

    /// Prepares the data folder and starts the game.
    void Start(Driver& driver) const;
};

}  // namespace homeroom::playtest
