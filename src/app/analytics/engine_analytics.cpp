/*
 * Passes game moments on to the device's analytics as named events with at most one parameter,
 * whose value is a number written as text. Tutorial milestones go through the separate
 * TutorialComplete call. No state is kept, so calling a method twice passes the event on twice.
 */
#include "app/analytics/engine_analytics.h"

#include "app/analytics/analytics_keys.h"
#include "platform/device/telemetry.h"
#include "platform/text/format.h"
#include "platform/time/time.h"

namespace homeroom {
namespace {

// The key is copied into a string, so a caller may pass a temporary, as LogAreaProgress does.
// Whole numbers such as a day are converted to double before they become text.
device::EventParameters Parameter(std::string_view key, double value) {
    return {{std::string(key), text::ToString(value)}};
}

}  // namespace

// Milestones that mark a start come through here too, so the name alone tells a start from an end.
void EngineAnalytics::LogTutorialMilestone(TutorialMilestoneEvent tutorialName) {
    _analytics.TutorialComplete(ToString(tutorialName));
}

// The area goes into the parameter's key and the play time, turned from ticks into seconds, into
// its value. Each area therefore has a key of its own.
void EngineAnalytics::LogAreaProgress(AreaId areaId, int64_t progress) {
    // The reports expect this prefix for the second school's areas too.
    _analytics.CustomEvent(ToString(AnalyticsKeys::AreaUpgradeComplete),
                           Parameter("School1-" + areaId.ToString(), TimeSpan::FromTicks(progress).TotalSeconds()));
}

void EngineAnalytics::LogDayComplete(int day) {
    _analytics.CustomEvent(ToString(AnalyticsKeys::DayComplete), Parameter(ToString(AnalyticsKeys::Day), day));
}

void EngineAnalytics::LogStaffHired() {
    _analytics.CustomEvent(ToString(AnalyticsKeys::HiredStaff), {});
}

void EngineAnalytics::LogPremiumStaffHired() {
    _analytics.CustomEvent(ToString(AnalyticsKeys::HiredPremiumTeacher), {});
}

// The package name is the key and the value is a constant 1, so an event stands for one purchase
// and does not carry the price.
void EngineAnalytics::LogSupercashSpent(std::string_view packageName) {
    _analytics.CustomEvent(ToString(AnalyticsKeys::PremiumCurrency), Parameter(packageName, 1));
}

void EngineAnalytics::LogDailyRewardCollected(int day) {
    _analytics.CustomEvent(ToString(AnalyticsKeys::DailyReward), Parameter(ToString(AnalyticsKeys::Day), day));
}

// The bundle's name is the key: a call with ("Starter", 4) sends one parameter called Starter that
// holds 4.
void EngineAnalytics::LogBundleProgress(std::string_view bundleName, int missionNumber) {
    _analytics.CustomEvent(ToString(AnalyticsKeys::MissionBundleProgress), Parameter(bundleName, missionNumber));
}

}  // namespace homeroom
