#include "game/school_day/schedules/school_schedules_installer.h"

#include "game/school_day/schedules/quorvel_schedule.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallSchoolSchedules(di::Container& container) {
    container.Bind<QuorvelSchedule>().As<IQuorvelSchedule>();
}

}  // namespace homeroom
