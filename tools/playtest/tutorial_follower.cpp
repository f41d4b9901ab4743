/*
 * Looks at the screen through the driver and makes at most one move per look, then waits before
 * looking again.
 */
#include "playtest/tutorial_follower.h"

#include <fmt/format.h>

namespace homeroom::playtest {
namespace {

/// Looking costs far more than a frame does.
constexpr double SecondsBetweenLooks = 0.25;
constexpr float RestingPixelsPerFrame = 1.5F;

}  // namespace

bool TutorialFollower::TryMove() {
    // The order matters: the first that finds something ends the look, so a reward is not tapped
    // away while an arrow shows.
    return TryTap("tutorialContinueButton") || TryArrow() || TryTap("tapToClose");
}

void TutorialFollower::FollowUntil(const std::function<bool()>& condition, double seconds) {
    const auto now = [this] { return _driver.Engine().Loop().UtcNow(); };
    const DateTime deadline = now() + TimeSpan::FromSeconds(seconds);
    // The condition is asked before the deadline, so success on the last look still counts.
    while (!condition()) {
        if (now() >= deadline) _driver.Fail(fmt::format("Following the tutorials led nowhere in {} s.", seconds));
        TryMove();
        _driver.Wait(SecondsBetweenLooks);
    }
}

bool TutorialFollower::TryTap(std::string_view name) {
    const auto target = _driver.FindTarget(name);
    if (target) _driver.Tap(target->Point);
    return target.has_value();
}

bool TutorialFollower::TryArrow() {
    const auto before = _driver.Arrow();
    if (!before) return false;
    _driver.RunFrames();
    const auto after = _driver.Arrow();
    // An arrow that moved 4 pixels in one frame is still travelling and is not tapped, yet the
    // look counts as a move.
    if (after && glm::distance(*before, *after) < RestingPixelsPerFrame) _driver.Tap(*after);
    return true;
}

}  // namespace homeroom::playtest
