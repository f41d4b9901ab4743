#pragma once

#include <functional>
#include <optional>

#include "playtest/driver.h"

namespace homeroom::playtest {

/// A player who does what the tutorials ask and nothing else: pages through dialogs, taps where an arrow points and
/// taps rewards away. Like a person, it knows only what is on the screen.
class TutorialFollower {
public:
    explicit TutorialFollower(Driver& driver) : _driver(driver) {}

    /// Makes one such move, if the screen asks for one. Otherwise no time passes.
    bool TryMove();
    /// Plays until the condition holds. Throws `PlayException` if that takes longer than `seconds`.
    void FollowUntil(const std::function<bool()>& condition, double seconds);

private:
    bool TryTap(std::string_view name);
    bool TryArrow();

    Driver& _driver;
};

}  // namespace homeroom::playtest
