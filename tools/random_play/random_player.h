#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/loop/random.h"
#include "playtest/driver.h"

namespace homeroom::playtest {

/// A player without a plan, on an unreliable machine. The same seed makes the same moves.
class RandomPlayer {
public:
    /// Hears of each move before it is made.
    using Witness = std::function<void(std::string_view move)>;

    RandomPlayer(Driver& driver, uint64_t seed, Witness witness);

    /// Makes that many moves, and every so often, and at the end, finds the way back to the open school.
    /// Throws `PlayException` if there is none, at a broken text, or at an error line that it did not provoke.
    void Play(int moves);

private:
    void Move();
    void CheckErrors() const;
    void CheckTexts();

    void TapTarget();
    void TapRepeatedly();
    void TapSeveralAtOnce();
    void TapHastily(Vector2 point);
    void TapBlindly();
    /// A tap on the debug build's quick load logs an error where the slot is empty.
    void ExpectWhatATapLogs(Vector2 point);
    void Hold();
    void Drag();
    void TurnWheel();
    void PressKey();
    void FollowTutorial();
    void Idle();

    void GoAway();
    void GoAwayMidPress();
    void ToggleNetwork();
    void ToggleService();
    void Quit();
    void Kill();
    void ChangeLanguage();
    void Reload();

    /// Prefers those that it has tapped least, and so gets to the bottom of every panel.
    Vector2 PickTarget();
    Vector2 PickPoint();
    double PickAbsence();
    /// The index of one of the weights, each as likely as it is heavy.
    size_t PickWeighted(std::span<const double> weights);
    template <class T>
    T PickFrom(std::initializer_list<T> choices) {
        return choices.begin()[_random.Next(static_cast<int>(choices.size()))];
    }

    void StartAgain();
    void ApplyOutages();

    Driver& _driver;
    Random _random;
    Witness _witness;
    std::map<std::string, int> _tapCounts;
    std::set<std::string> _seenWithoutPanel;
    std::set<device::Service> _failing;
    bool _isOnline = true;
};

}  // namespace homeroom::playtest
