/*
 * Registers the boost classes with the container and puts the bubble into the HUD's boosts slot.
 * BoostPool is bound under two interfaces, one for listing the boosts and one for their combined
 * effect, so users depend only on the side they need.
 */
#include "game/economy/boosts/boosts_installer.h"

#include "extensions/binding_extensions.h"
#include "game/economy/boosts/boost_pool.h"
#include "game/economy/boosts/boosts_bubble_view.h"
#include "game/economy/boosts/boosts_bundle.h"
#include "game/economy/boosts/permanent_boost_info_provider.h"
#include "ui/hud/hud_bindings.h"

namespace homeroom {

void InstallBoosts(di::Container& container) {
    container.Bind<BoostPool>().As<IBoostPool, IBoostInformationProvider>();
    container.Bind<PermanentBoostInfoProvider>().As<IPermanentBoostInfoProvider>();
    container.Bind<BoostsBundlePool>();
    container.Bind<BoostTriggers>();
    BindHudWidget<BoostsBubbleView>(container, &HudView::BoostsSlot);
}

}  // namespace homeroom
