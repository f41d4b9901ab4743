/*
 * Connects the cards of the missions panel with their models, for bundles and for daily slots. The
 * constructors do all the work: they subscribe the view to the model's properties and leave the
 * active mission's part of the card to a MissionController. The subscriptions are tied to the
 * given disposer, not to the controller, and hold the view by reference, so the view has to
 * outlive them.
 */
#include "game/missions/panel/mission_card_controllers.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/missions/bundles/mission_bundle_model.h"
#include "game/missions/daily/daily_mission_slot_model.h"
#include "game/missions/panel/missions_panel_view.h"
#include "game/missions/texts/missions_description_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

MissionBundleController::MissionBundleController(Deps deps, MissionsBundleView& view, IMissionBundleModel& bundle,
                                                 IDisposer& disposer) {
    view.SetBundle(bundle.Id(), deps._descriptionService.GetMissionBundleName(bundle.Id()));
    // Both must hold: an unlocked bundle stays hidden while its tab is not selected.
    CombineUsingAnd(bundle.Unlocked(), deps._filterModel.IsSelected(MissionTypeFilter::ProgressionMissions))
        .Subscribe([&view](bool visible) { view.SetVisible(visible); })
        .AddTo(disposer);
    deps._missionControllerFactory.Create(view.MissionView, bundle.ActiveMission(), disposer);
    bundle.AllMissionsComplete()
        .Subscribe([&view](bool complete) { view.SetAllMissionsComplete(complete); })
        .AddTo(disposer);
    // Nothing here moves the card back after the claim. If two bundles become claimable, the later
    // one ends up first.
    IfTrue(bundle.ActiveMissionClaimable()).Subscribe([&view] { view.SetSiblingIndex(0); }).AddTo(disposer);
}

DailyMissionSlotController::DailyMissionSlotController(Deps deps, int number, DailyMissionSlotView& view,
                                                       IDailyMissionSlotModel& slot, IDisposer& disposer) {
    // The code itself is not used; its change is the signal to set the name again.
    deps._localizationService.CurrentLanguageCode()
        .Subscribe([&view, number] { view.SetSlotName(LocalizationKeys::DailyMissionX(number)); })
        .AddTo(disposer);
    deps._filterModel.IsSelected(MissionTypeFilter::DailyMissions)
        .Subscribe([&view](bool visible) { view.SetVisible(visible); })
        .AddTo(disposer);
    deps._missionControllerFactory.Create(view.MissionView, slot.ActiveMission(), disposer);
    // Passes over the null before the first reset. Switching drops the previous mission's Claimed,
    // so only the mission now in the slot decides how the card is marked.
    IfNotNull(slot.ActiveMission())
        .SelectSwitch([](const std::shared_ptr<IMissionModel>& mission) { return mission->Claimed(); })
        .Subscribe([&view](bool claimed) { view.SetClaimed(claimed); })
        .AddTo(disposer);
}

}  // namespace homeroom
