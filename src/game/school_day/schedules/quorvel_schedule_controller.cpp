/*
 * Shows the time and the current period in the schedule view, and opens the schedule panel on a
 * click. A new day's greeting takes the place of the period for three seconds, then `ShowPeriod`
 * puts back what the schedule says.
 */
#include "game/school_day/schedules/quorvel_schedule_controller.h"

#include "extensions/string_extensions.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schedules/quorvel_schedule_view.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_requests.h"
#include "ui/style/colors.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

class SchedulePanelView;

namespace {

constexpr TimeSpan NewDayVisibleTime = TimeSpan::FromSeconds(3);

}  // namespace

void QuorvelScheduleController::Initialize() {
    _gameTimeProvider.CurrentTime().Subscribe([this](DateTime now) { _view.SetTime(now); }).AddTo(_disposer);
    _quorvelSchedule.CurrentPeriod().Subscribe([this] { ShowPeriod(); }).AddTo(_disposer);
    _dailyCycleModel.StartDay().Subscribe([this] { GreetNewDay(); }).AddTo(_disposer);
    _view.OpenSchedulePanelButton.OnClickAsObservable()
        .Subscribe([this] { _openPanelService.OpenPanel<SchedulePanelView>(); })
        .AddTo(_disposer);
}

// Reads the period afresh instead of taking it as a parameter, because the greeting's timer calls
// this too and the period may have changed while it ran.
void QuorvelScheduleController::ShowPeriod() {
    const ScheduleSlot period = _quorvelSchedule.CurrentPeriod().Value();
    _view.SetScheduleVisible(period != ScheduleSlot::None);
    _view.SetCurrentPeriod(LocalizationKeys::GetNameForSchoolSchedule(period));
}

// Makes the view visible itself, since it is hidden between periods. A period change within the
// three seconds replaces the greeting early; the timer then merely shows the current period again.
void QuorvelScheduleController::GreetNewDay() {
    _view.SetScheduleVisible(true);
    _view.SetCurrentPeriod(
        Colorize(InLineSprite::SunIconTintable + ' ' + ScriptLocalization::NewDayExclamationMark(), LVTColors::NewDay));
    // Drops a timer left from an earlier greeting, which would otherwise cut this one short.
    _newDayLifecycle.Reset();
    rx::Timer(NewDayVisibleTime).Subscribe([this] { ShowPeriod(); }).AddTo(_newDayLifecycle);
}

}  // namespace homeroom
