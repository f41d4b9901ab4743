/*
 * Declares the interface through which the game reports to the device's analytics, and the class
 * that forwards those reports. The text arguments are views, which need to last just for the call
 * because the implementation copies them.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "app/analytics/tutorial_milestone_event.h"
#include "game/areas/ids/area_id.h"

namespace homeroom {

namespace device {
// Declared in the nested device namespace, as the dependency struct needs no more than a reference
// to it.
class IAnalytics;
}

/// Small events for the device's own analytics.
class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;

    virtual void LogTutorialMilestone(TutorialMilestoneEvent tutorialName) = 0;
    /// `progress` is the overall play time, in ticks.
    virtual void LogAreaProgress(AreaId areaId, int64_t progress) = 0;
    virtual void LogDayComplete(int day) = 0;
    virtual void LogStaffHired() = 0;
    // Sends its own event and does not send the one of LogStaffHired, so a caller that wants both
    // has to call both.
    virtual void LogPremiumStaffHired() = 0;
    // The name becomes a parameter key, so renaming a package starts a new key in the reports.
    virtual void LogSupercashSpent(std::string_view packageName) = 0;
    virtual void LogDailyRewardCollected(int day) = 0;
    virtual void LogBundleProgress(std::string_view bundleName, int missionNumber) = 0;
};

// The device's analytics are borrowed, not owned, and must outlive the EngineAnalytics object.
struct EngineAnalyticsDeps {
    device::IAnalytics& _analytics;
};

class EngineAnalytics final : public IEngineAnalytics, private EngineAnalyticsDeps {
public:
    using Deps = EngineAnalyticsDeps;
    explicit EngineAnalytics(Deps deps) : Deps(deps) {}

    void LogTutorialMilestone(TutorialMilestoneEvent tutorialName) override;
    void LogAreaProgress(AreaId areaId, int64_t progress) override;
    void LogDayComplete(int day) override;
    void LogStaffHired() override;
    void LogPremiumStaffHired() override;
    void LogSupercashSpent(std::string_view packageName) override;
    void LogDailyRewardCollected(int day) override;
    void LogBundleProgress(std::string_view bundleName, int missionNumber) override;
};

}  // namespace homeroom
