/*
 * Measures how characters crowd each other and miss their seats over the days of play. A timer
 * calls ClosePairsWatch::Sample, which adds one look at the driver's report to the record of the
 * current day; CountClosePairs and SeatedCharacters supply its figures. Describe then picks two of
 * the days and puts them into words. The totals are kept raw, and averages are worked out when
 * asked for.
 */
#include "sensible_play/close_pairs.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/areas/interaction/interaction_point_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view.h"
#include "platform/loop/loop.h"
#include "platform/nav/mesh.h"
#include "playtest/driver.h"

namespace homeroom::playtest {
namespace {

using nav::GroundDistance;

constexpr TimeSpan SampleInterval = TimeSpan::FromMilliseconds(500);

}  // namespace

std::string CrowdedDay::Describe() const {
    return fmt::format(
        "most {} pairs at once, {:.2f} on average, among up to {} characters; {} of {} seated beside their seat, the "
        "farthest {:.2f} m from it",
        MostPairs, AveragePairs(), MostCharacters, OffTheirSeats, SeatedSamples, FarthestFromASeat);
}

// Takes each pair once, as the second index starts past the first: three characters in one spot
// make 3 pairs, not 6. A pair exactly at the distance is not counted.
int CountClosePairs(const std::vector<host::CharacterReport>& characters) {
    int pairs = 0;
    for (size_t first = 0; first < characters.size(); ++first) {
        const Vector3 here = characters[first].Position;
        for (size_t second = first + 1; second < characters.size(); ++second) {
            const Vector3 there = characters[second].Position;
            if (GroundDistance(here, there) < CrowdedDay::Distance) ++pairs;
        }
    }
    return pairs;
}

// Gives an empty list when either the characters or the areas are not there.
std::vector<SeatedCharacter> SeatedCharacters(Driver& driver) {
    std::vector<SeatedCharacter> seated;
    const auto* characters = driver.TryGet<ICharacterModelRepository>();
    const auto* areas = driver.TryGet<SchoolAreasView>();
    if (!characters || !areas) return seated;
    for (const auto& character : characters->Elements()) {
        const IInteractionPointModel* point = character->CurrentInteractionPoint();
        // The point and the position are dereferenced below, so characters without them have to be
        // skipped here.
        if (!character->Visible().Value() || !character->IsSeated().Value() || !point || !character->Position())
            continue;
        const Vector3 seat = areas->GetAreaView(point->ItemId().AreaId)
                                 .GetInteractionPointPosition(point->ItemId(), point->PointIndex());
        seated.push_back({*character->Position(), seat});
    }
    return seated;
}

ClosePairsWatch::ClosePairsWatch(Driver& driver)
    : _driver(driver), _timer(driver.Engine().Loop().Every(SampleInterval, SampleInterval, [this] { Sample(); })) {}

ClosePairsWatch::~ClosePairsWatch() {
    // The timer's callback holds this object's address and must not outlive it.
    _timer.Dispose();
}

void ClosePairsWatch::Sample() {
    const host::GameReport report = _driver.Report();
    if (!report.Time) return;
    // The clock goes back at the start of a day.
    if (_days.empty() || *report.Time < _lastTime) _days.emplace_back();
    // Stored even when nobody is there, so that the next look compares with the latest time. The
    // record of such a day may stay at no samples, and Describe drops it.
    _lastTime = *report.Time;
    if (report.Characters.empty()) return;

    CrowdedDay& day = _days.back();
    const int pairs = CountClosePairs(report.Characters);
    ++day.Samples;
    day.TotalPairs += pairs;
    day.MostPairs = std::max(day.MostPairs, pairs);
    day.MostCharacters = std::max(day.MostCharacters, static_cast<int>(report.Characters.size()));
    for (const SeatedCharacter& each : SeatedCharacters(_driver)) {
        const float distance = GroundDistance(each.Position, each.Seat);
        ++day.SeatedSamples;
        if (distance > CharacterView::SeatReach) ++day.OffTheirSeats;
        day.FarthestFromASeat = std::max(day.FarthestFromASeat, distance);
    }
}

std::string ClosePairsWatch::Describe() const {
    std::vector<CrowdedDay> days = _days;
    std::erase_if(days, [](const CrowdedDay& day) { return day.Samples == 0; });
    if (days.empty()) return "";
    // The day under way may be cut short; the first may have begun before the watch.
    const CrowdedDay& first = days.size() > 2 ? days[1] : days.front();
    // There is at least one day here, so the iterator can be dereferenced; of days with equally
    // many characters the earliest wins.
    const CrowdedDay& busiest = *std::ranges::max_element(days, {}, &CrowdedDay::MostCharacters);
    return fmt::format("Closer than {:.2f} m, on the first whole day: {}\n  and on the busiest: {}\n",
                       CrowdedDay::Distance, first.Describe(), busiest.Describe());
}

}  // namespace homeroom::playtest
