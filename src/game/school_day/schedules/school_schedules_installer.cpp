/*
 * Registers the schedule's services, its HUD widget and its panel in the container. The
 * controllers ask for `IQuorvelSchedule`, so the schedule is bound under that interface.
 */
#include "game/school_day/schedules/school_schedules_installer.h"

#include "game/school_day/schedules/class_schedule_pool.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schedules/quorvel_schedule_controller.h"
#include "game/school_day/schedules/quorvel_schedule_view.h"
#include "game/school_day/schedules/schedule_panel_controller.h"
#include "game/school_day/schedules/schedule_panel_view.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallSchoolSchedules(di::Container& container) {
    // `NonLazy` has it built without waiting for something to ask for it.
    container.Bind<ClassSchedulePool>().As<IClassSchedulePool>().NonLazy();
    container.Bind<QuorvelSchedule>().As<IQuorvelSchedule>();
    // This `ScheduleSlot` is the HUD's member, not the enum of periods.
    BindHudWidget<QuorvelScheduleView>(container, &HudView::ScheduleSlot);
    container.Bind<QuorvelScheduleController>();
    BindPanel<SchedulePanelView>(container);
    BindViewPool<SchedulePanelEntryView>(container);
    container.Bind<SchedulePanelController>();
}

}  // namespace homeroom
