/*
 * Turns completed missions into a queue of banners and releases one whenever the display is free.
 * Bundles and daily slots both enter through Watch, and new completions and SetAvailable both end
 * in TryDisplayBanner.
 */
#include "game/missions/banner/mission_banner_model.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/missions/bundles/mission_bundle_pool.h"
#include "game/missions/bundles/missions_unlock_model.h"

namespace homeroom {

void MissionPopUpBannerModel::Initialize() {
    // The bundle pool must be initialised first, since its list is empty until then.
    for (const auto& bundle : _bundlePool.MissionBundleModels()) {
        Watch(bundle->ActiveMission(), bundle->Id());
    }
}

void MissionPopUpBannerModel::SetAvailable(bool available) {
    _available = available;
    TryDisplayBanner();
}

void MissionPopUpBannerModel::Watch(const Missions& missions, std::optional<int> bundleId) {
    using Mission = std::shared_ptr<IMissionModel>;
    // Switching drops the former mission when another becomes active.
    IfNotNull(missions)
        .SelectSwitch(
            [](const Mission& mission) { return IfTrue(mission->Complete()).Select([mission] { return mission; }); })
        .Subscribe([this, bundleId](const Mission& mission) { OnMissionComplete(*mission, bundleId); })
        .AddTo(_disposer);
}

void MissionPopUpBannerModel::OnMissionComplete(const IMissionModel& mission, std::optional<int> bundleId) {
    // Completions before the unlock are dropped, not kept for later.
    if (!_unlockModel.IsUnlocked().Value()) return;
    _queue.push({bundleId, mission.MissionDto(), mission.RequiredValue(), mission.Progress().Value()});
    TryDisplayBanner();
}

void MissionPopUpBannerModel::TryDisplayBanner() {
    if (!_available || _queue.empty()) return;
    // Copied and popped before it is published, because the subscriber calls back into
    // SetAvailable meanwhile.
    const MissionRewardBannerDto banner = _queue.front();
    _queue.pop();
    _banners.OnNext(banner);
}

}  // namespace homeroom
