/*
 * Declares the controller for the mission part of a card. It takes a stream of missions rather
 * than a single one, so it can stay on its card while missions replace each other. Shared services
 * come in through the private Deps base, whereas the view, the stream and the disposer are passed
 * for each instance.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"
#include "platform/rx/observable.h"

namespace homeroom {

class ICurrencyParticleService;
class IGameItemVisualResourcesProvider;
class ILocalizationService;
class IMissionModel;
class IMissionsDescriptionService;
class MissionItemView;
class MissionsData;

struct MissionControllerDeps {
    IMissionsDescriptionService& _descriptionService;
    const MissionsData& _data;
    ILocalizationService& _localizationService;
    IGameItemVisualResourcesProvider& _rewardVisuals;
    ICurrencyParticleService& _particleService;
};

/// Shows one mission after another on a card, and claims it on a tap.
class MissionController final : private MissionControllerDeps {
public:
    using Deps = MissionControllerDeps;
    using Missions = rx::Observable<std::shared_ptr<IMissionModel>>;
    using Factory = di::Factory<MissionController, MissionItemView&, const Missions&, IDisposer&>;
    MissionController(Deps deps, MissionItemView& view, const Missions& missions, IDisposer& disposer);

private:
    // Null is allowed and leaves the card unbound.
    void SetCurrentMission(const std::shared_ptr<IMissionModel>& mission);
    void ShowRewards(const IMissionModel& mission);
    void ShowDescription(const IMissionModel& mission);
    void ShowProgress(const IMissionModel& mission);
    void Claim(IMissionModel& mission);

    // Not owned: the view has to outlive the subscriptions that write to it.
    MissionItemView& _view;
    // Holds what is bound to the current mission only, and is reset at each change.
    CustomLifecycle _missionLifecycle;
};

}  // namespace homeroom
