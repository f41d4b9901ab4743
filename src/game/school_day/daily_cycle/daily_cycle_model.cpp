/*
 * Runs the school day as a loop of two states, waiting for the morning and waiting for the end,
 * with a single watch on the game clock armed for whichever comes next. The end of a day announces
 * itself, counts the day and skips the clock to the next morning behind a screen fade.
 */
#include "game/school_day/daily_cycle/daily_cycle_model.h"

#include "app/scenes/screen_transition_service.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schedules/school_schedules_config.h"
#include "game/school_day/statistics/statistics_persistence.h"

namespace homeroom {
namespace {

// About 0.3 real seconds at normal speed. Initialize skips to the start of the day itself, so
// without a delay the watch would fire within that call, before later subscribers could hear it.
constexpr TimeSpan StartDelay = TimeSpan::FromMinutes(1);
/// Wide enough that no update of the clock steps over it.
constexpr TimeSpan WatchWindow = TimeSpan::FromMinutes(59);

}  // namespace

void DailyCycleModel::Initialize() {
    _watch.AddTo(_disposer);
    _gameTimeModifier.SkipToTime(DayDuration().In);
    AwaitDay();
}

rx::Observable<> DailyCycleModel::ObservableOfTimeBeforeDayEnd(TimeSpan timeBefore) const {
    // With an end at 15:00 and an hour before it, updates from 14:00 on pass; comparing dates then
    // lets one through per day.
    return _timeProvider.CurrentTime()
        .Where([this, timeBefore](DateTime now) { return _endOfDay && now.TimeOfDay() >= *_endOfDay - timeBefore; })
        .Select(&DateTime::Date)
        .DistinctUntilChanged()
        .AsUnit();
}

const PeriodInterval& DailyCycleModel::DayDuration() const {
    return _schedulesConfig.ScheduleByClassroomCount(_classroomCountModel.ClassroomCount().Value()).DayDuration;
}

void DailyCycleModel::WatchFor(TimeSpan timeOfDay, std::function<void()> onReached) {
    const auto isReached = [timeOfDay](DateTime now) {
        // The upper bound matters at the end of a day: the watch for 08:01 is armed at, say,
        // 15:00, before the skip, and would fire at once if any later time counted.
        return now.TimeOfDay() >= timeOfDay && now.TimeOfDay() <= timeOfDay + WatchWindow;
    };
    _watch.Set(_timeProvider.CurrentTime().Where(isReached).Take(1).Subscribe(std::move(onReached)));
}

void DailyCycleModel::AwaitDay() {
    _endOfDay = DayDuration().Out;
    WatchFor(DayDuration().In + StartDelay, [this] { OnDayStart(); });
}

void DailyCycleModel::OnDayStart() {
    // The number of classrooms may have changed during the night.
    _endOfDay = DayDuration().Out;
    _startDay.OnNext();
    WatchFor(*_endOfDay, [this] { OnDayEnd(); });
}

void DailyCycleModel::OnDayEnd() {
    _endDay.OnNext();
    _statisticsPersistence.IncreaseInGameDayCount();

    // Worked out before the fade, so that the target does not depend on how far the clock runs
    // meanwhile.
    const DateTime morning = _timeProvider.CurrentTime().Value().Date().AddDays(1) + DayDuration().In;
    _screenTransitionService.FadeOutFadeIn([this, morning] { _gameTimeModifier.SkipToDateTime(morning); }, _disposer);
    AwaitDay();
}

}  // namespace homeroom
