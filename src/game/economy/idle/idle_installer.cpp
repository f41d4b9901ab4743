#include "game/economy/idle/idle_installer.h"

#include "game/economy/idle/idle_cash_calculation_model.h"
#include "game/economy/idle/idle_cash_model.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "game/economy/idle/idle_offline_seconds_model.h"
#include "game/economy/idle/idle_savegame_persistence.h"
#include "game/economy/idle/max_idle_time_provider.h"
#include "game/economy/idle/offline_timer.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallIdle(di::Container& container) {
    container.Bind<IdleCashPerSecondProvider>().As<IIdleCashPerSecondProvider>().NonLazy();
    container.Bind<IdleSavegamePersistence>().As<IIdleSavegamePersistence>();
    container.Bind<MaxIdleTimeProvider>().As<IMaxIdleTimeProvider>();
    container.Bind<IdleOfflineSecondsModel>().As<IIdleOfflineSecondsModel, ICheatIdleOfflineSeconds>();
    container.Bind<IdleCashModel>().As<IIdleCashModel>();
    container.Bind<IdleCashCalculationModel>().As<IIdleCashCalculationModel>();
    container.Bind<OfflineTimer>().As<IOfflineTimer>();
}

}  // namespace homeroom
