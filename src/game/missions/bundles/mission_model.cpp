/*
 * Takes a mission from locked through complete to claimed. Meeting the unlock requirements creates
 * the completion requirements, meeting those makes it complete, and Claim then pays and marks the
 * saved record. All subscriptions hang on the disposer that the owner passes in, so the owner ends
 * them when it changes missions.
 */
#include "game/missions/bundles/mission_model.h"

#include "app/analytics/analytics_bus.h"
#include "app/analytics/economy_transaction_payload_factory.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/game_items/game_item_processor_facade.h"
#include "game/missions/data/missions_data.h"
#include "game/missions/requirements/requirements_factory.h"

namespace homeroom {

rx::Observable<bool> IMissionModel::Claimable() const {
    return CombineUsingAnd(Complete(), Negate(Claimed()));
}

MissionModel::MissionModel(Deps deps, std::shared_ptr<MissionPersistence> persistence, IDisposer& disposer)
    : Deps(deps), _persistence(std::move(persistence)) {
    // The delay lets Claim finish before listeners replace the mission.
    _claimed.Follow(_persistence->Claimed().DelayFrame(1)).AddTo(disposer);
    WhenAllMet(_requirementsFactory.CreateAll(_persistence->MissionUnlockRequirementPersistences(), disposer))
        .Subscribe([this, &disposer] { Unlock(disposer); })
        .AddTo(disposer);
}

int MissionModel::Id() const {
    return _persistence->Id();
}

void MissionModel::Unlock(IDisposer& disposer) {
    // Created before the unlocked flag is raised, so that whoever reacts to it can already read
    // the goal.
    _completionRequirements =
        _requirementsFactory.CreateAll(_persistence->MissionCompletionRequirementPersistences(), disposer);
    _unlocked.SetValue(true);
    WhenAllMet(_completionRequirements).Subscribe([this] { _complete.SetValue(true); }).AddTo(disposer);
}

// The first requirement stands for the mission's goal; completion still needs all of them.
const IMissionRequirementModel& MissionModel::Goal() const {
    if (_completionRequirements.empty()) throw InvalidOperationException("A locked mission has no goal yet.");
    return *_completionRequirements.front();
}

bool MissionModel::Claim() {
    // Checks the saved flag because the model's own lags by a frame, in which a second call would
    // pay twice.
    if (!_complete.Value() || _persistence->Claimed().Value()) return false;

    const auto& rewards = _data.GetRewardForMission(Id());
    _gameItemProcessor.Process(rewards);
    _persistence->SetClaimed();
    ReportGems(rewards);
    return true;
}

void MissionModel::ReportGems(const std::vector<RewardItem>& rewards) {
    // Rewards of 5 and 10 gems give one event with 15; without gems no event is sent.
    double gems = 0;
    for (const auto& reward : rewards) {
        if (reward.GameItemType == GameItemType::Gems) gems += reward.Amount;
    }
    if (gems > 0) _analyticsBus.Publish(_payloadFactory.GemsEarnedByMissions(gems, Id()));
}

}  // namespace homeroom
