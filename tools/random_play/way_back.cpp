/*
 * Brings a game back to an open school and proves it by trying it out. FindWayBack mostly follows
 * a tutorial; otherwise it runs the checks of WhatIsAmiss and, while one fails, taps a random way
 * out, until the checks pass or patience runs out. The checks act on the live game with taps,
 * drags and waits, so they take play time and rely on their order.
 */
#include "random_play/way_back.h"

#include <fmt/core.h>

#include "app/application/application_service.h"
#include "platform/host/scene_loader.h"
#include "platform/scene/world.h"
#include "playtest/tutorial_follower.h"

namespace homeroom::playtest {
namespace {

/// A tutorial may wait for much of a school day.
constexpr double PatienceSeconds = 400;
constexpr double SecondsBetweenMoves = 0.3;
constexpr double SecondsBetweenSaves = 10;

constexpr std::string_view Exits[] = {
    "acceptButton", "storeCancelButton", "advertSkipButton",      "tapToClose",  "closeButton",
    "okButton",     "cancelButton",      "collectIdleCashButton", "claimButton", "collectDailyRewardButton",
    "rateNoButton", "backButton",        "closeBackground"};

bool IsInTheOpen(Driver& driver) {
    return IsLevelUp(driver) && driver.Report().Panels.empty() && driver.CanTap("settingsButton");
}

// Counts on IsInTheOpen having found no panel, so that one listed after the tap must come from the
// settings button. It closes that panel again, or the camera's drags would land on it.
bool HudAnswers(Driver& driver) {
    driver.Tap("settingsButton");
    driver.Wait(1);
    if (driver.Report().Panels.empty() || !driver.CanTap("closeButton")) return false;
    driver.Tap("closeButton");
    driver.Wait(1);
    return true;
}

// Both drags start at the middle: on a screen 1000 wide, one goes from 500 to 300 and, if the
// world's origin has moved by no more than a pixel on screen, the other goes from 500 to 700.
bool CameraAnswers(Driver& driver) {
    const Vector2 size(driver.Options().Size);
    const auto origin = [&] { return driver.Get<scene::World>().Camera().WorldToScreen(Vector3(0)); };
    // One of two opposite drags leads away from the boundary.
    return std::ranges::any_of(std::array{0.3F, 0.7F}, [&](float across) {
        const Vector2 before = origin();
        driver.Drag(size / 2.0F, size * Vector2(across, 0.5F));
        return glm::distance(before, origin()) > 1;
    });
}

/// Empty if nothing is.
std::string_view WhatIsAmiss(Driver& driver) {
    if (!IsInTheOpen(driver)) return "the school is covered";
    if (!HudAnswers(driver)) return "the HUD is dead";
    if (!CameraAnswers(driver)) return "the camera is stuck";

    const auto savedAt = [&] {
        std::error_code missing;
        return std::filesystem::last_write_time(driver.DataFolder() / "savegame.json", missing);
    };
    const auto clockBefore = driver.Report().Time;
    // A missing file gives the same least time on both looks, which counts as nothing saved.
    const auto savedBefore = savedAt();
    driver.Wait(SecondsBetweenSaves + SecondsBetweenMoves);
    if (driver.Report().Time == clockBefore) return "the clock stands still";
    if (savedAt() == savedBefore) return "nothing is saved";
    return {};
}

void TapAnExit(Driver& driver, Random& random) {
    std::vector<Target> exits = driver.Targets();
    std::erase_if(exits, [](const Target& target) {
        return std::ranges::none_of(Exits, [&](std::string_view name) { return target.Name.ends_with(name); });
    });
    if (!exits.empty()) driver.Tap(exits[random.Next(static_cast<int>(exits.size()))].Point);
}

}  // namespace

bool IsLevelUp(Driver& driver) {
    const auto* state = driver.TryGet<IApplicationStateProvider>();
    return state && state->IsLevelInitialized().Value() && !driver.Get<host::SceneLoader>().IsBusy();
}

void FindWayBack(Driver& driver, Random& random) {
    const auto now = [&] { return driver.Engine().Loop().Elapsed(Clock::Unscaled).TotalSeconds(); };
    const double deadline = now() + PatienceSeconds;
    TutorialFollower follower(driver);
    for (;;) {
        // An arrow may stay for as long as the player ignores it, so it is not always followed.
        constexpr double ShareFollowed = 0.9;
        if (random.NextDouble() >= ShareFollowed || !follower.TryMove()) {
            const std::string_view amiss = WhatIsAmiss(driver);
            if (amiss.empty()) return;
            // The deadline matters only after a failed check, so a school that opens late still
            // counts.
            if (now() > deadline) driver.Fail(fmt::format("There is no way back: {}.", amiss));
            TapAnExit(driver, random);
        }
        driver.Wait(SecondsBetweenMoves);
    }
}

}  // namespace homeroom::playtest
