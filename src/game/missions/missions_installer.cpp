/*
 * Tells the dependency container how to make the parts of the missions feature, split into three
 * functions for three scopes. The mission data is checked as it is loaded, so a broken table gives
 * an exception instead of data. The scopes build on each other: a bundle's card takes its texts
 * from a binding of InstallMissionsData and its tab filter from one of InstallMissions, so the
 * level has to see what the project binds.
 */
#include "game/missions/missions_installer.h"

#include "extensions/binding_extensions.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/missions/banner/mission_banner_controller.h"
#include "game/missions/banner/mission_banner_model.h"
#include "game/missions/banner/mission_banner_view.h"
#include "game/missions/bundles/mission_bundle_pool.h"
#include "game/missions/bundles/missions_unlock_model.h"
#include "game/missions/data/mission_rules.h"
#include "game/missions/data/mission_tables.h"
#include "game/missions/panel/missions_bubble_controller.h"
#include "game/missions/panel/missions_bubble_view.h"
#include "game/missions/panel/missions_panel_controller.h"
#include "game/missions/panel/missions_panel_view.h"
#include "game/missions/persistence/mission_feature_persistence.h"
#include "game/missions/persistence/missions_savegame_factory.h"
#include "game/missions/requirements/requirements_factory.h"
#include "game/missions/texts/missions_description_service.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {
namespace {

// The game items, the school configuration and the item data have to be resolvable from this
// container, because the rules compare the mission tables with them.
MissionsData LoadMissions(di::Container& container) {
    return mission_rules::JoinAndCheck(MissionTables::Load(), container.Resolve<GameItemData>(),
                                       container.Resolve<SchoolCollectionConfig>(),
                                       container.Resolve<IUpgradeableAreaItemDataRaw>());
}

}  // namespace

void InstallMissionsData(di::Container& container) {
    // Hands over the function and not its result, as the data can only be made from what a
    // container resolves.
    container.BindValue(LoadMissions);
    container.Bind<MissionsDescriptionService>().As<IMissionsDescriptionService>();
    BindConfig<MissionPopUpBannerAnimationConfig>(container, "config/mission_banner.json");
}

void InstallMissionPersistence(di::Container& container) {
    // One class stands behind both interfaces. A user of the daily one, such as
    // DailyMissionsPoolModel, sees nothing of the other.
    container.Bind<MissionFeaturePersistence>().As<IProgressMissionPersistence, IDailyMissionFeaturePersistence>();
}

void InstallMissions(di::Container& container) {
    container.Bind<MissionPanelFilterModel>().As<IMissionPanelFilterModel>();
    container.Bind<MissionBundlePool>().As<IMissionBundlePool>();
    container.Bind<MissionsSavegameFactory>().As<IMissionsSavegameFactory>();
    container.Bind<MissionRequirementsFactory>().As<IMissionRequirementsFactory>();
    container.Bind<MissionsUnlockModel>().As<IMissionsUnlockModel>();

    BindPanel<MissionsPanelView>(container);
    // Each bundle and each daily slot gets a card of its own, so these views come from pools,
    // unlike the panel.
    BindViewPool<MissionsBundleView>(container);
    BindViewPool<DailyMissionSlotView>(container);
    container.Bind<MissionsPanelController>();
    // The member pointer selects the place in the HUD that the bubble goes to.
    BindHudWidget<MissionsBubbleView>(container, &HudView::MissionsSlot);
    container.Bind<MissionsBubbleController>();

    // The model starts before its controller listens, so what is complete already gets no banner.
    container.Bind<MissionPopUpBannerModel>().As<IMissionPopUpBannerModel>();
    BindView<MissionPopUpBannerView>(container);
    container.Bind<MissionPopUpBannerController>();
}

}  // namespace homeroom
