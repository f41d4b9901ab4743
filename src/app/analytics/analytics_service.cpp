/*
 * Sends marketing events by name to two receivers, attribution and crash reporting. Watched
 * adverts arrive by themselves through a subscription, while other events come from callers of
 * `Publish`.
 */
#include "app/analytics/analytics_service.h"

#include "app/ads/ad_service.h"
#include "app/analytics/attribution_service.h"
#include "app/analytics/crash_reporting_service.h"

namespace homeroom {

inline namespace AnalyticsEventTypeExtensions {

std::string_view ToEventName(AnalyticsEventType eventType) {
    using enum AnalyticsEventType;
    // There is no default case, so a compiler can warn when a new event has no name. A number
    // outside the enum, such as 10, falls through to the exception.
    switch (eventType) {
        case AdWatched: return "af_ad_watched";
        case Tutorial1Complete: return "tutorial_1_complete";
        case Tutorial2Complete: return "tutorial_2_complete";
        case UnlockedFirstSchoolScience: return "unlocked_first_school_science";
        case UnlockedFirstSchoolHallway: return "unlocked_first_school_hallway";
        case UnlockedFirstSchoolHistory: return "unlocked_first_school_history";
        case UnlockedFirstSchoolBusStop: return "unlocked_first_school_bus_stop";
        case UnlockedFirstSchoolArt: return "unlocked_first_school_art";
        case UnlockedFirstSchoolMath: return "unlocked_first_school_math";
        case UnlockedFirstSchoolMusic: return "unlocked_first_school_music";
    }
    throw ArgumentOutOfRangeException("eventType: " + ToString(eventType));
}

std::optional<AnalyticsEventType> ToAnalyticsEventType(AreaId id) {
    using enum AnalyticsEventType;
    // The names do not follow the classroom numbers: `Classroom3` is History and `Classroom4` is
    // Art. An area that matches no line has no event, so callers must check the result before they
    // publish.
    if (id == AreaGlossary::Classroom2) return UnlockedFirstSchoolScience;
    if (id == AreaGlossary::Classroom3) return UnlockedFirstSchoolHistory;
    if (id == AreaGlossary::Classroom4) return UnlockedFirstSchoolArt;
    if (id == AreaGlossary::Classroom5) return UnlockedFirstSchoolMath;
    if (id == AreaGlossary::Classroom6) return UnlockedFirstSchoolMusic;
    if (id == AreaGlossary::Hallway1) return UnlockedFirstSchoolHallway;
    if (id == AreaGlossary::BusStop) return UnlockedFirstSchoolBusStop;
    return std::nullopt;
}

}  // namespace AnalyticsEventTypeExtensions

void AnalyticsService::Initialize() {
    // The callback uses `this`, so the disposer must end the subscription before the service goes
    // away.
    _adService.AdWatchedCallback().Subscribe([this] { Publish(AnalyticsEventType::AdWatched); }).AddTo(_disposer);
}

void AnalyticsService::Publish(AnalyticsEventType eventType) {
    // Looked up first, so an invalid event throws before either receiver gets it.
    const auto name = ToEventName(eventType);
    // `nullopt` makes the attribution provider add its success marker; crash reporting gets an
    // empty list instead.
    _attributionAnalyticsProvider.TrackEvent(name, std::nullopt);
    _crashReportingAnalyticsProvider.TrackEvent(name, {});
}

}  // namespace homeroom
