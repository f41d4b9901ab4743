/*
 * Plays at random and stops with an exception at the first sign of trouble. Play repeats one
 * cycle: Move picks a weighted action and lets some frames pass, then the error log and the
 * visible texts are checked. Actions that can provoke a known error line announce it to the driver
 * before that check. The choices draw from one Random, so an added or dropped draw shifts all
 * later moves of a seed. The outage state lives here and not in the game, so it outlasts quits and
 * kills.
 */
#include "random_play/random_player.h"

#include <fmt/format.h>

#include "app/scenes/scene_management_service.h"
#include "playtest/tutorial_follower.h"
#include "random_play/way_back.h"

namespace homeroom::playtest {
namespace {

using device::Service;

constexpr int MovesPerRound = 100;
constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;

/// What the game is meant to log when a service lets it down.
const std::multimap<Service, std::string_view> OutageLines{
    {Service::Store, "IAPs Initialization failed"},
    {Service::Store, "Restore failed"},
    {Service::Backend, "Backend login failed"},
    {Service::CrashReporting, "Could not resolve all crash reporting dependencies"},
};

// The first two are the beginnings of placeholders that formatting did not fill, the others are
// numbers that went wrong. They are searched for anywhere in a text, with their case.
constexpr std::string_view SignsOfNonsense[] = {"{0", "{1", "NaN", "Infinity", "∞"};

/// What the debug build's quick load logs for an empty slot, which it reads as a text that is no savegame.
constexpr std::string_view EmptyQuickSaveLine =
    "parse error at line 1, column 1: syntax error while parsing value - unexpected end of input";

}  // namespace

// These expectations hold for the whole run, since ErrorWatch never withdraws one.
RandomPlayer::RandomPlayer(Driver& driver, uint64_t seed, Witness witness)
    : _driver(driver), _random(seed), _witness(std::move(witness)) {
    // Any tap may cancel a purchase.
    _driver.ExpectError("IAP Purchase FAILED");
    _driver.ExpectError("Purchase Failure Reason");
}

void RandomPlayer::Play(int moves) {
    for (int move = 1; move <= moves; ++move) {
        Move();
        CheckErrors();
        CheckTexts();
        // For 250 moves the way back is sought after moves 100, 200 and 250.
        if (move % MovesPerRound != 0 && move != moves) continue;
        _witness("find the way back");
        FindWayBack(_driver, _random);
        // The way back can log errors too, and after the last move no other check follows.
        CheckErrors();
    }
}

void RandomPlayer::Move() {
    using Self = RandomPlayer;
    // Each weight is relative to the sum, which is 229.5: TapTarget comes up in about 52 % of the
    // moves, Kill in about one of 459. The sum is taken anew on each pick, so a new row needs no
    // other change.
    static constexpr std::pair<double, void (Self::*)()> Moves[] = {
        {120, &Self::TapTarget},
        {30, &Self::TapRepeatedly},
        {20, &Self::TapSeveralAtOnce},
        {10, &Self::TapBlindly},
        {4, &Self::Hold},
        {14, &Self::Drag},
        {5, &Self::TurnWheel},
        {1, &Self::PressKey},
        {12, &Self::FollowTutorial},
        {3, &Self::Idle},
        {4, &Self::GoAway},
        {1, &Self::GoAwayMidPress},
        {1, &Self::ToggleNetwork},
        {2, &Self::ToggleService},
        {0.5, &Self::Quit},
        {0.5, &Self::Kill},
        {0.5, &Self::ChangeLanguage},
        {1, &Self::Reload},
    };
    std::array<double, std::size(Moves)> weights{};
    std::ranges::copy(Moves | std::views::keys, weights.begin());
    (this->*Moves[PickWeighted(weights)].second)();
    // Often too short for a panel to come to rest.
    _driver.RunFrames(PickFrom({0, 1, 4, 10, 20, 30, 30, 45}));
}

void RandomPlayer::CheckErrors() const {
    const auto& errors = _driver.Errors().Unexpected();
    if (!errors.empty()) throw PlayException("Unexpected error: " + errors.front());
}

void RandomPlayer::CheckTexts() {
    for (const std::string& text : _driver.Texts()) {
        if (std::ranges::any_of(SignsOfNonsense, [&](auto sign) { return text.find(sign) != std::string::npos; }))
            throw PlayException("The screen shows nonsense: " + text);
    }
}

void RandomPlayer::TapTarget() {
    _driver.Tap(PickTarget());
}

void RandomPlayer::TapRepeatedly() {
    // Picked once, so the later taps hit the same spot even if the first one closed or moved what
    // was there.
    const Vector2 point = PickTarget();
    const int taps = PickFrom({2, 2, 3, 8});
    _witness(fmt::format("  {} times", taps));
    for (int tap = 0; tap < taps; ++tap)
        TapHastily(point);
}

void RandomPlayer::TapSeveralAtOnce() {
    // All three are picked before the first tap, so a later one may land on something that an
    // earlier tap has covered or removed. The braces fix the order of the calls, which keeps a
    // seed repeatable.
    const std::array points{PickTarget(), PickTarget(), PickTarget()};
    _witness("  these three at once");
    for (const Vector2 point : points)
        TapHastily(point);
}

void RandomPlayer::TapHastily(Vector2 point) {
    _driver.Pointer().Press(point);
    _driver.Pointer().Release();
    // On a slow machine, several taps arrive within one frame.
    _driver.RunFrames(PickFrom({0, 0, 1, 2, 6}));
}

void RandomPlayer::TapBlindly() {
    const Vector2 point = PickPoint();
    _witness(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    // PickTarget does this for the moves that go through it; a blind tap has to do it itself.
    ExpectWhatATapLogs(point);
    _driver.Tap(point);
}

void RandomPlayer::ExpectWhatATapLogs(Vector2 point) {
    const auto quickLoad = _driver.FindTarget("quickLoadButton");
    // Goes by the position and not by a name, because a blind tap can hit the button as well.
    if (quickLoad && quickLoad->Bounds.Contains(point)) _driver.ExpectError(std::string(EmptyQuickSaveLine));
}

void RandomPlayer::Hold() {
    const Vector2 point = PickTarget();
    const double seconds = PickFrom({0.4, 1.5, 4.0});
    // Indented because it continues the line that PickTarget has just written.
    _witness(fmt::format("  held for {} s", seconds));
    _driver.Pointer().Press(point);
    _driver.Wait(seconds);
    _driver.Pointer().Release();
}

void RandomPlayer::Drag() {
    const Vector2 from = PickPoint();
    const Vector2 to = PickPoint();
    _witness(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    _driver.Drag(from, to);
}

void RandomPlayer::TurnWheel() {
    const float steps = PickFrom({-30.0F, -5.0F, -1.0F, 1.0F, 10.0F});
    _witness(fmt::format("wheel {}", steps));
    // The wheel turns where the pointer is, so the pointer is moved first.
    _driver.Pointer().Move(PickPoint());
    _driver.Wheel(steps);
}

void RandomPlayer::PressKey() {
    const char* key = PickFrom({"Esc", "Return", "Space", "Tab", "Backspace", "Down", "A"});
    _witness(fmt::format("key {}", key));
    _driver.Key(key);
}

void RandomPlayer::FollowTutorial() {
    _witness("follow the tutorial");
    // The result is dropped: where no tutorial asks for anything, this move does nothing.
    TutorialFollower(_driver).TryMove();
}

void RandomPlayer::Idle() {
    const double seconds = PickFrom({2, 5, 10, 40});
    _witness(fmt::format("wait {}", seconds));
    _driver.Wait(seconds);
}

void RandomPlayer::GoAway() {
    const double seconds = PickAbsence();
    _witness(fmt::format("away {}", seconds));
    _driver.Away(seconds);
}

void RandomPlayer::GoAwayMidPress() {
    _driver.Pointer().Press(PickTarget());
    // Lets a frame see the press before the game is paused; the release comes only after the
    // return.
    _driver.RunFrames();
    GoAway();
    _driver.Pointer().Release();
}

void RandomPlayer::ToggleNetwork() {
    // From offline it always comes back. From online it drops out half the time and otherwise
    // stays, so the network is up more often than not.
    _isOnline = !_isOnline || PickFrom({true, false});
    _witness(_isOnline ? "online on" : "online off");
    ApplyOutages();
}

void RandomPlayer::ToggleService() {
    const auto services = enums::Values<Service>();
    const Service service = services[_random.Next(static_cast<int>(services.size()))];
    // The erase is both the test and the repair: a failing service recovers at once, without a
    // draw. A working one begins to fail half the time.
    const bool fails = !_failing.erase(service) && PickFrom({true, false});
    if (fails) _failing.insert(service);
    _witness(fmt::format("fail {} {}", ToString(service), fails ? "on" : "off"));
    ApplyOutages();
}

void RandomPlayer::Quit() {
    _witness("quit");
    _driver.Quit();
    StartAgain();
}

void RandomPlayer::Kill() {
    _witness("kill");
    _driver.Kill();
    StartAgain();
}

void RandomPlayer::ChangeLanguage() {
    _witness("change the language");
    for (const std::string_view name : {"settingsButton", "languagesButton"}) {
        // Either button may be out of reach, and then its tap is skipped, since Tap throws on a
        // target that it misses.
        if (_driver.FindTarget(name)) _driver.Tap(name);
        _driver.Wait(0.5);
    }
    // Any target may be picked here, not just a language.
    TapTarget();
}

void RandomPlayer::Reload() {
    // Without a level there is nothing to reload, so the move passes without a word to the
    // witness.
    if (!IsLevelUp(_driver)) return;
    auto& scenes = _driver.Get<ISceneManagementService>();
    const bool fromDisk = PickFrom({true, false});
    _witness(fromDisk ? "reload the savegame" : "reload the level");
    fromDisk ? scenes.ReloadSavegame() : scenes.ReloadGameScene();
}

Vector2 RandomPlayer::PickTarget() {
    std::vector<Target> targets = _driver.Targets();
    // The debug tools exist in one preset only, and their cheats are not held to the game's rules.
    std::erase_if(targets, [](const Target& target) { return target.Name == "savegamesButton"; });
    // Also keeps PickWeighted from an empty list, for which it would return index 0.
    if (targets.empty()) return PickPoint();

    constexpr double DisabledShare = 0.2;
    constexpr double BehindPanelShare = 0.1;
    const auto panels = _driver.Report().Panels;
    std::vector<double> weights;
    for (const Target& target : targets) {
        // A name seen while no panel was open belongs to the school or its controls. If it can
        // still be reached once a panel is open, it counts as lying behind that panel.
        if (panels.empty()) _seenWithoutPanel.insert(target.Name);
        const bool isBehindPanel = !panels.empty() && _seenWithoutPanel.contains(target.Name);
        // An enabled target in front that was tapped three times weighs 1 / 4 = 0.25. A disabled
        // one behind a panel, never tapped, weighs 0.2 * 0.1 = 0.02. No weight reaches zero, so
        // every target keeps a chance.
        weights.push_back((target.Enabled ? 1 : DisabledShare) * (isBehindPanel ? BehindPanelShare : 1) /
                          (1 + _tapCounts[target.Name]));
    }
    const Target& target = targets[PickWeighted(weights)];
    // Counted by name for the whole run, so the preference outlasts panels and restarts.
    ++_tapCounts[target.Name];
    ExpectWhatATapLogs(target.Point);
    _witness(fmt::format("tap {}  [{}]", target.Name, fmt::join(panels, ", ")));
    return target.Point;
}

Vector2 RandomPlayer::PickPoint() {
    // Scales two shares to the window size from the options, so the point is in screen pixels.
    return Vector2(_driver.Options().Size) * Vector2{_random.NextDouble(), _random.NextDouble()};
}

double RandomPlayer::PickAbsence() {
    const double seconds = PickFrom({0.0, 5.0, 2 * Minute, 20 * Minute, 3 * Hour, Day, 3 * Day, 400 * Day});
    // One absence in four runs backwards, as if the player had set the calendar back. The game
    // logs a line about that, which is announced before the time changes.
    if (PickFrom({true, true, true, false})) return seconds;
    _driver.ExpectError("Provided timestamp lies in future");
    return -seconds;
}

size_t RandomPlayer::PickWeighted(std::span<const double> weights) {
    double rest = _random.NextDouble() * std::accumulate(weights.begin(), weights.end(), 0.0);
    size_t index = 0;
    // Walks along the weights until the draw is used up. With weights 3 and 1, a draw of 0.8 gives
    // 3.2; taking off 3 leaves 0.2, so index 1 is chosen. The last index is never tested, so a
    // rest left by rounding cannot lead past the end.
    while (index + 1 < weights.size() && (rest -= weights[index]) >= 0)
        ++index;
    return index;
}

void RandomPlayer::StartAgain() {
    const double seconds = PickAbsence();
    _witness(fmt::format("start {} s later", seconds));
    _driver.Restart(seconds);
    // Applied again to the new run, so that a service that failed before the restart goes on
    // failing.
    ApplyOutages();
}

void RandomPlayer::ApplyOutages() {
    _driver.SetOnline(_isOnline);
    // Goes through all services and not just the failing ones, so that a recovered one is switched
    // back on.
    for (const Service service : enums::Values<Service>())
        _driver.SetFailing(service, _failing.contains(service));
    for (const auto& [service, line] : OutageLines) {
        // Being offline excuses the lines of every service in the table. Lines logged by the calls
        // above are covered too, because Expect sorts the earlier ones again, and they stay
        // excused after the service recovers.
        if (!_isOnline || _failing.contains(service)) _driver.ExpectError(std::string(line));
    }
}

}  // namespace homeroom::playtest
