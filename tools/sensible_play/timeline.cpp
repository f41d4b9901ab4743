/*
 * Keeps a run's milestones and its stretches with nothing to buy as two lists that only grow, both
 * in the order reported. The queries scan those lists and change nothing. Callers must report
 * times that never go backwards, because stretches are measured from one report to the next.
 */
#include "sensible_play/timeline.h"

#include <algorithm>

#include <fmt/format.h>

namespace homeroom::playtest {

namespace {

constexpr double Hour = 3600;

}  // namespace

bool Timeline::Reach(double seconds, const std::string& what, bool isNew) {
    if (HasReached(what)) return false;
    _milestones.push_back({seconds, what, isNew});
    return true;
}

bool Timeline::HasReached(const std::string& what) const {
    return WhenReached(what).has_value();
}

std::optional<double> Timeline::WhenReached(const std::string& what) const {
    const auto reached = std::ranges::find(_milestones, what, &Milestone::What);
    return reached == _milestones.end() ? std::nullopt : std::optional(reached->Seconds);
}

// Each new milestone strictly inside the range closes a stretch, and `to` closes the last. With
// milestones at 10 and 40, asking for 0 to 60 gives 10 to 40; of equal stretches the earliest
// wins.
Timeline::Stretch Timeline::LongestWithNothingNew(double from, double to) const {
    Stretch longest{from, from};
    double last = from;
    const auto note = [&](double seconds) {
        if (seconds - last > longest.To - longest.From) longest = {last, seconds};
        last = seconds;
    };
    for (const Milestone& milestone : _milestones) {
        if (milestone.IsNew && milestone.Seconds > from && milestone.Seconds < to) note(milestone.Seconds);
    }
    note(to);
    return longest;
}

void Timeline::NoteShopping(double seconds, bool canBuy) {
    // A wait lasts until the look that finds something again: no at 10, no at 15 and yes at 20
    // record 10 to 20.
    if (!canBuy && !_isWaiting) _waits.push_back({seconds, seconds});
    if (!canBuy || _isWaiting) _waits.back().To = seconds;
    _isWaiting = !canBuy;
}

double Timeline::LongestWaitBefore(double until) const {
    double longest = 0;
    for (const Stretch& wait : _waits) {
        // With `until` at 3600, a wait from 3500 to 3700 counts as 100.
        if (wait.From < until) longest = std::max(longest, std::min(wait.To, until) - wait.From);
    }
    return longest;
}

std::string Timeline::Describe() const {
    std::string text;
    for (const Milestone& milestone : _milestones)
        text += fmt::format("{:>9}  {}\n", FormatPlayTime(milestone.Seconds), milestone.What);
    text += fmt::format("longest wait with nothing to buy in the first hour: {:.0f} s\n", LongestWaitBefore(Hour));
    return text;
}

std::string FormatPlayTime(double seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace homeroom::playtest
