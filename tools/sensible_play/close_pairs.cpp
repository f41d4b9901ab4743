#include "sensible_play/close_pairs.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/loop/loop.h"
#include "playtest/driver.h"

namespace homeroom::playtest {
namespace {

constexpr TimeSpan SampleInterval = TimeSpan::FromMilliseconds(500);

}  // namespace

std::string CrowdedDay::Describe() const {
    return fmt::format("most {} pairs at once, {:.2f} on average, among up to {} characters", MostPairs, AveragePairs(),
                       MostCharacters);
}

int CountClosePairs(const std::vector<host::CharacterReport>& characters) {
    int pairs = 0;
    for (size_t first = 0; first < characters.size(); ++first) {
        const Vector3 here = characters[first].Position;
        for (size_t second = first + 1; second < characters.size(); ++second) {
            const Vector3 there = characters[second].Position;
            if (glm::distance(Vector2(here.x, here.z), Vector2(there.x, there.z)) < CrowdedDay::Distance) ++pairs;
        }
    }
    return pairs;
}

ClosePairsWatch::ClosePairsWatch(Driver& driver)
    : _driver(driver), _timer(driver.Engine().Loop().Every(SampleInterval, SampleInterval, [this] { Sample(); })) {}

ClosePairsWatch::~ClosePairsWatch() {
    _timer.Dispose();
}

void ClosePairsWatch::Sample() {
    const host::GameReport report = _driver.Report();
    if (!report.Time) return;
    // The clock goes back at the start of a day.
    if (_days.empty() || *report.Time < _lastTime) _days.emplace_back();
    _lastTime = *report.Time;
    if (report.Characters.empty()) return;

    CrowdedDay& day = _days.back();
    const int pairs = CountClosePairs(report.Characters);
    ++day.Samples;
    day.TotalPairs += pairs;
    day.MostPairs = std::max(day.MostPairs, pairs);
    day.MostCharacters = std::max(day.MostCharacters, static_cast<int>(report.Characters.size()));
}

std::string ClosePairsWatch::Describe() const {
    std::vector<CrowdedDay> days = _days;
    std::erase_if(days, [](const CrowdedDay& day) { return day.Samples == 0; });
    if (days.empty()) return "";
    // The day under way may be cut short; the first may have begun before the watch.
    const CrowdedDay& first = days.size() > 2 ? days[1] : days.front();
    const CrowdedDay& busiest = *std::ranges::max_element(days, {}, &CrowdedDay::MostCharacters);
    return fmt::format("Closer than {:.2f} m, on the first whole day: {}\n  and on the busiest: {}\n",
                       CrowdedDay::Distance, first.Describe(), busiest.Describe());
}

}  // namespace homeroom::playtest
