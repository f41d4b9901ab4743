/*
 * Feeds one mission card. Each mission from the stream first drops the previous mission's
 * subscriptions, then fills in the rewards, description, progress and claim state and wires the
 * claim button. Subscriptions made for one mission live in _missionLifecycle, while the one to the
 * stream lives in the disposer given to the constructor. A claim goes to the model first, and
 * particles follow only if the model accepts it.
 */
#include "game/missions/panel/mission_controller.h"

#include "game/economy/feedback/currency_particle_service.h"
#include "game/economy/game_items/game_item_visual_resources_provider.h"
#include "game/missions/bundles/mission_model.h"
#include "game/missions/panel/missions_panel_view.h"
#include "game/missions/texts/missions_description_service.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

MissionController::MissionController(Deps deps, MissionItemView& view, const Missions& missions, IDisposer& disposer)
    : Deps(deps), _view(view), _missionLifecycle(disposer) {
    missions.Subscribe([this](const std::shared_ptr<IMissionModel>& mission) { SetCurrentMission(mission); })
        .AddTo(disposer);
}

void MissionController::SetCurrentMission(const std::shared_ptr<IMissionModel>& mission) {
    // Comes before the null check, so that a null mission also ends the old subscriptions;
    // otherwise a tap would still claim the previous mission.
    _missionLifecycle.Reset();
    if (!mission) return;

    ShowRewards(*mission);
    // The lambda holds the shared_ptr, which keeps the mission alive for as long as the
    // subscription does.
    _localizationService.CurrentLanguageCode()
        .Subscribe([this, mission] { ShowDescription(*mission); })
        .AddTo(_missionLifecycle);
    mission->Claimable().Subscribe([this](bool claimable) { _view.SetCanClaim(claimable); }).AddTo(_missionLifecycle);
    mission->Progress().Subscribe([this, mission] { ShowProgress(*mission); }).AddTo(_missionLifecycle);
    _view.ClaimButton.OnClickAsObservable().Subscribe([this, mission] { Claim(*mission); }).AddTo(_missionLifecycle);
}

void MissionController::ShowRewards(const IMissionModel& mission) {
    // The new mission may have fewer rewards than the last: after two rewards and then one, the
    // second slot has to be hidden.
    _view.ResetMissionRewards();
    for (size_t index = 0; const RewardItem& reward : _data.GetRewardForMission(mission.Id())) {
        MissionRewardView& view = _view.GetMissionRewardView(index++);
        view.SetVisible(true);
        view.SetRewardSprite(_rewardVisuals.GetRewardSprite(reward));
        view.SetRewardsText(_rewardVisuals.GetRewardName(reward));
    }
}

void MissionController::ShowDescription(const IMissionModel& mission) {
    _view.SetCurrentMissionDescription(
        _descriptionService.GetMissionDescription(mission.MissionDto(), mission.RequiredValue()));
}

void MissionController::ShowProgress(const IMissionModel& mission) {
    const double progress = mission.Progress().Value();
    _view.SetCurrentProgressText(_descriptionService.GetMissionProgressText(mission.MissionDto().RequirementType,
                                                                            progress, mission.RequiredValue()));
    // Progress 3 of 12 gives 0.25. The view clamps the share, so 15 of 12 shows a full bar.
    _view.SetProgress(progress / mission.RequiredValue());
}

void MissionController::Claim(IMissionModel& mission) {
    if (!mission.Claim()) return;

    // Asks only whether the type occurs, so two Cash rewards still trigger the Cash particles
    // once.
    const auto pays = [&](GameItemType type) {
        return std::ranges::count(_data.GetRewardForMission(mission.Id()), type, &RewardItem::GameItemType) > 0;
    };
    if (pays(GameItemType::Cash)) _particleService.TriggerCurrencyParticles(CurrencyType::Cash);
    if (pays(GameItemType::Gems)) _particleService.TriggerCurrencyParticles(CurrencyType::SuperCash);
}

}  // namespace homeroom
