/*
 * Connects the schedule panel's view to the game clock and the day's schedule. Each view is bound
 * once it is initialized, so clock and schedule changes reach it from then on, while scrolling
 * happens only when the panel opens and does not follow the clock.
 */
#include "game/school_day/schedules/schedule_panel_controller.h"

#include "core/views/view_pool.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schedules/schedule_panel_view.h"

namespace homeroom {
namespace {

/// How much of the past is in sight when the panel opens.
constexpr TimeSpan LookBack = TimeSpan::FromHours(1.5);

}  // namespace

void SchedulePanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](SchedulePanelView& view) { Bind(view); }).AddTo(_disposer);
    _panel.OnOpened().Subscribe([this](SchedulePanelView& view) { ScrollToNow(view); }).AddTo(_disposer);
}

void SchedulePanelController::Bind(SchedulePanelView& view) {
    _gameTimeProvider.CurrentTime()
        .Subscribe([&view](DateTime now) { view.SetTime(now.TimeOfDay()); })
        .AddTo(_disposer);
    _quorvelSchedule.CurrentPeriodSchedule()
        .Subscribe([this, &view](const PeriodSchedule& schedule) { ShowEntries(view, schedule); })
        .AddTo(_disposer);
}

void SchedulePanelController::ShowEntries(SchedulePanelView& view, const PeriodSchedule& schedule) {
    // The entries on show were spawned into this lifecycle, so it has to end before new ones come,
    // or both sets would share the column.
    _scheduleLifecycle.Reset();
    for (const auto& [slot, interval] : schedule) {
        if (slot == ScheduleSlot::None || slot == ScheduleSlot::GoHome) continue;
        auto& entry = _entryPool.Spawn(_scheduleLifecycle);
        entry.SetSlot(slot);
        view.AddScheduleEntry(entry, interval);
    }
}

void SchedulePanelController::ScrollToNow(SchedulePanelView& view) {
    // At 10:00 this scrolls to 08:30.
    view.ScrollTo(_gameTimeProvider.CurrentTime().Value().TimeOfDay() - LookBack);
}

}  // namespace homeroom
