/*
 * Declares the logger for watched videos behind an interface, so that its callers need not know
 * the analytics bus.
 */
#pragma once

#include "app/ads/rewarded_video.h"

namespace homeroom {

struct AdResponse;
class IAnalyticsBus;

class IAdEventLogger {
public:
    virtual ~IAdEventLogger() = default;
    virtual void LogAdWatched(RewardedVideoPlacement placement, const AdResponse& response) = 0;
};

// Held by reference, so the bus has to outlive the logger.
struct AdEventSourceDeps {
    IAnalyticsBus& _analyticsBus;
};

class AdEventSource final : public IAdEventLogger, private AdEventSourceDeps {
public:
    using Deps = AdEventSourceDeps;
    explicit AdEventSource(Deps deps) : Deps(deps) {}

    void LogAdWatched(RewardedVideoPlacement placement, const AdResponse& response) override;
};

}  // namespace homeroom
