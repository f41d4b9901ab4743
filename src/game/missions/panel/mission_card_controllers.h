#pragma once

#include "game/missions/panel/mission_controller.h"

namespace homeroom {

class DailyMissionSlotView;
class IDailyMissionSlotModel;
class IMissionBundleModel;
class IMissionPanelFilterModel;
class MissionsBundleView;

/// A bundle's card: shown on its tab once the bundle is unlocked, and first in the list when there is a reward to
/// claim.
class MissionBundleController final {
public:
    struct Deps {
        IMissionsDescriptionService& _descriptionService;
        IMissionPanelFilterModel& _filterModel;
        MissionController::Factory _missionControllerFactory;
    };
    using Factory = di::Factory<MissionBundleController, MissionsBundleView&, IMissionBundleModel&, IDisposer&>;
    MissionBundleController(Deps deps, MissionsBundleView& view, IMissionBundleModel& bundle, IDisposer& disposer);
};

class DailyMissionSlotController final {
public:
    struct Deps {
        ILocalizationService& _localizationService;
        IMissionPanelFilterModel& _filterModel;
        MissionController::Factory _missionControllerFactory;
    };
    using Factory =
        di::Factory<DailyMissionSlotController, int, DailyMissionSlotView&, IDailyMissionSlotModel&, IDisposer&>;
    DailyMissionSlotController(Deps deps, int number, DailyMissionSlotView& view, IDailyMissionSlotModel& slot,
                               IDisposer& disposer);
};

}  // namespace homeroom
