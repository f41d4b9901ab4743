#include "game/economy/ad_boost/ad_boost_installer.h"

#include "game/economy/ad_boost/ad_boost_persistence.h"
#include "game/economy/ad_boost/ad_boost_unlock_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallAdBoost(di::Container& container) {
    container.Bind<AdBoostPersistence>().As<IAdBoostPersistence>();
    container.Bind<AdTimedBoostModel>().As<IAdTimedBoostModel>();
    container.Bind<AdBoostUnlockModel>().As<IAdBoostUnlockModel>();
}

}  // namespace homeroom
