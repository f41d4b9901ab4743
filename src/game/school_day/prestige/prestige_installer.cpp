/*
 * Binds the prestige rule, the reset and the celebration. Only the rule has an interface for
 * others to ask; the other two act from `Initialize`.
 */
#include "game/school_day/prestige/prestige_installer.h"

#include "game/school_day/prestige/prestige_model.h"
#include "game/school_day/prestige/prestige_reset_model.h"
#include "game/school_day/prestige/prestige_reward_trigger.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallPrestige(di::Container& container) {
    container.Bind<PrestigeModel>().As<IPrestigeModel>();
    container.Bind<PrestigeResetModel>();
    container.Bind<PrestigeRewardTrigger>();
}

}  // namespace homeroom
