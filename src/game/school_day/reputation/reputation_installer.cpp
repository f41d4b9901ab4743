#include "game/school_day/reputation/reputation_installer.h"

#include "game/school_day/reputation/reputation_model.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallReputation(di::Container& container) {
    container.Bind<ReputationPersistence>().As<IReputationPersistence, ICheatReputationPersistence>();
    container.Bind<ReputationModel>().As<IReputationModel>();
}

}  // namespace homeroom
