/*
 * Registers the model that splits the game clock into school days, under its interface.
 */
#include "game/school_day/daily_cycle/daily_cycle_installer.h"

#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallDailyCycle(di::Container& container) {
    container.Bind<DailyCycleModel>().As<IDailyCycleModel>();
}

}  // namespace homeroom
