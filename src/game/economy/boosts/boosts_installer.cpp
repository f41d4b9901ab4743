#include "game/economy/boosts/boosts_installer.h"

#include "game/economy/boosts/boost_pool.h"
#include "game/economy/boosts/permanent_boost_info_provider.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallBoosts(di::Container& container) {
    container.Bind<BoostPool>().As<IBoostPool, IBoostInformationProvider>();
    container.Bind<PermanentBoostInfoProvider>().As<IPermanentBoostInfoProvider>();
}

}  // namespace homeroom
