#pragma once

#include <queue>

#include "game/missions/data/mission_requirement.h"
#include "platform/di/scope.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IMissionBundlePool;
class IMissionModel;
class IMissionsUnlockModel;

/// A mission at the moment of its completion.
struct MissionRewardBannerDto {
    /// Empty for a daily mission.
    std::optional<int> BundleId;
    MissionRequirementDto RequirementDto;
    double RequiredValue = 0;
    double Progress = 0;
};

/// Queues a banner for each mission that completes, once the player knows of the missions.
class IMissionPopUpBannerModel {
public:
    virtual ~IMissionPopUpBannerModel() = default;

    /// Not replayed: the banners of missions that are complete when the level starts reach nobody.
    virtual rx::Observable<MissionRewardBannerDto> ShowRewardBanner() const = 0;
    /// False while a banner plays, which makes the others wait.
    virtual void SetAvailable(bool available) = 0;
};

struct MissionPopUpBannerModelDeps {
    IDisposer& _disposer;
    IMissionBundlePool& _bundlePool;
    IMissionsUnlockModel& _unlockModel;
};

class MissionPopUpBannerModel final : public IMissionPopUpBannerModel,
                                      public IInitializable,
                                      private MissionPopUpBannerModelDeps {
public:
    using Deps = MissionPopUpBannerModelDeps;
    using Missions = rx::Observable<std::shared_ptr<IMissionModel>>;
    explicit MissionPopUpBannerModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<MissionRewardBannerDto> ShowRewardBanner() const override { return _banners; }
    void SetAvailable(bool available) override;
    /// Gives the missions of a daily slot their banners too.
    void SetupSlotSubscription(const Missions& slotMissions) { Watch(slotMissions, std::nullopt); }

private:
    void Watch(const Missions& missions, std::optional<int> bundleId);
    void OnMissionComplete(const IMissionModel& mission, std::optional<int> bundleId);
    void TryDisplayBanner();

    rx::Subject<MissionRewardBannerDto> _banners;
    std::queue<MissionRewardBannerDto> _queue;
    bool _available = true;
};

}  // namespace homeroom
