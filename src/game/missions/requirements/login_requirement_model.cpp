/*
 * Keeps a streak of local calendar days. The check runs when the model is made, when the
 * application leaves its pause and at midnight, so a session that lasts past midnight counts for
 * both days.
 */
#include "game/missions/requirements/login_requirement_model.h"

#include "app/time/time_service.h"
#include "core/events/dispatcher.h"
#include "game/missions/persistence/mission_persistence.h"

namespace homeroom {

LoginConsecutiveDaysRequirementModel::LoginConsecutiveDaysRequirementModel(Deps deps, const RequirementSetup& setup)
    : RequirementModel(setup), _localTimeService(deps._localTimeService) {
    UpdateProgress();
    rx::Merge(deps._dispatcher.OnApplicationPauseLeave(), _localTimeService.Midnight())
        .Subscribe([this] { UpdateProgress(); })
        .AddTo(_disposer);
}

void LoginConsecutiveDaysRequirementModel::UpdateProgress() {
    // Once the streak is complete, a missed day can no longer reset it.
    if (RequirementMet().Value()) return;

    const json::Value& stored = _persistence.CustomObj();
    const DateTime lastCountedDay = DateTime::FromTicks(stored.IsNull() ? 0 : stored.AsInt64());
    const DateTime today = _localTimeService.Now().Date();
    const int days = (today - lastCountedDay).Days();
    // The day was already counted, or the clock was set back.
    if (days <= 0) return;

    _persistence.SetCustomObject(today.Ticks());
    // After Monday, Tuesday adds 1, while Thursday starts again at 1. With no stored day the gap
    // is huge, which also gives 1.
    _persistence.SetProgress(days == 1 ? Progress().Value() + 1 : 1);
}

}  // namespace homeroom
