/*
 * Binds the saved progress, the model that changes it, and the two parts that apply prestige to
 * prices and to the data of upgradeable areas.
 */
#include "game/school_day/progress/progress_installer.h"

#include "game/school_day/progress/prestige_cost_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/progress/progress_persistence.h"
#include "game/school_day/progress/upgradeable_area_item_data_prestige.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallProgress(di::Container& container) {
    container.Bind<ProgressPersistence>().As<IProgressPersistence>();
    // Cheats get an interface of their own, so users of `IProgressModel` cannot reach the raise
    // that skips the reward.
    container.Bind<ProgressModel>().As<IProgressModel, ICheatProgressModel>();
    container.Bind<PrestigeCostModel>().As<IPrestigeCostProvider>();
    container.Bind<UpgradeableAreaItemDataPrestige>().As<IUpgradeableAreaItemData>();
}

}  // namespace homeroom
