#include "game/school_day/progress/progress_installer.h"

#include "game/school_day/progress/prestige_cost_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/progress/progress_persistence.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallProgress(di::Container& container) {
    container.Bind<ProgressPersistence>().As<IProgressPersistence>();
    container.Bind<ProgressModel>().As<IProgressModel, ICheatProgressModel>();
    container.Bind<PrestigeCostModel>().As<IPrestigeCostProvider>();
}

}  // namespace homeroom
