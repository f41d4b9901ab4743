/*
 * Declares the marketing events and the service that sends them. An area unlock is first turned
 * into an event by `ToAnalyticsEventType`, and `Publish` then turns the event into the name that
 * the receivers see.
 */
#pragma once

#include <optional>
#include <string_view>

#include "game/areas/ids/area_id.h"
#include "platform/base/enum_names.h"
#include "platform/di/scope.h"

namespace homeroom {

class IAdService;
class IAttributionAnalyticsProvider;
class ICrashReportingAnalyticsProvider;
class IDisposer;

// A new event needs an entry here, in the name list below and in the switch of `ToEventName`.
enum class AnalyticsEventType {
    AdWatched = 0,
    Tutorial1Complete = 1,
    Tutorial2Complete = 2,
    UnlockedFirstSchoolScience = 3,
    UnlockedFirstSchoolHallway = 4,
    UnlockedFirstSchoolHistory = 5,
    UnlockedFirstSchoolBusStop = 6,
    UnlockedFirstSchoolArt = 7,
    UnlockedFirstSchoolMath = 8,
    UnlockedFirstSchoolMusic = 9,
};
ENUM_NAMES(AnalyticsEventType, AdWatched, Tutorial1Complete, Tutorial2Complete, UnlockedFirstSchoolScience,
           UnlockedFirstSchoolHallway, UnlockedFirstSchoolHistory, UnlockedFirstSchoolBusStop, UnlockedFirstSchoolArt,
           UnlockedFirstSchoolMath, UnlockedFirstSchoolMusic);

// Inline, so code in `homeroom` can call these functions without naming the inner namespace.
inline namespace AnalyticsEventTypeExtensions {

// Not the same as `ToString`: `AdWatched` gives "af_ad_watched" here. The view points to a
// literal, so it stays valid after the call. Throws for a value outside the enum.
std::string_view ToEventName(AnalyticsEventType eventType);
/// The event for unlocking the area. Only some areas of the first school have one.
std::optional<AnalyticsEventType> ToAnalyticsEventType(AreaId id);

}  // namespace AnalyticsEventTypeExtensions

/// Sends marketing events to the attribution and crash-reporting services.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Publish(AnalyticsEventType eventType) = 0;
};

struct AnalyticsServiceDeps {
    IAttributionAnalyticsProvider& _attributionAnalyticsProvider;
    ICrashReportingAnalyticsProvider& _crashReportingAnalyticsProvider;
    IAdService& _adService;
    IDisposer& _disposer;
};

class AnalyticsService final : public IAnalyticsService, public IInitializable, private AnalyticsServiceDeps {
public:
    using Deps = AnalyticsServiceDeps;
    explicit AnalyticsService(Deps deps) : Deps(deps) {}

    // Subscribes to watched adverts. Before this call, only direct calls of `Publish` send
    // anything.
    void Initialize() override;
    void Publish(AnalyticsEventType eventType) override;
};

}  // namespace homeroom
