/*
 * Ties the boost building in the level to the advert boost. Its dependencies arrive as one struct
 * of references that the class inherits privately, so each reads like a member of its own. The
 * struct holds references alone, so what they refer to must outlive the controller.
 */
#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class AdBoostBuildingView;
class AdBoostButtonControllerService;
class IAdBoostUnlockModel;
class IAdTimedBoostModel;
class ISoundEffectService;
class SchoolAreasView;

struct AdBoostBuildingControllerDeps {
    IDisposer& _disposer;
    const SchoolAreasView& _school;
    AdBoostBuildingView& _view;
    IAdTimedBoostModel& _adBoost;
    IAdBoostUnlockModel& _unlockModel;
    AdBoostButtonControllerService& _buttonService;
    ISoundEffectService& _soundEffectService;
};

/// Makes the boost building a second way to the advert boost, once that is unlocked.
class AdBoostBuildingController final : public IInitializable, private AdBoostBuildingControllerDeps {
public:
    using Deps = AdBoostBuildingControllerDeps;
    explicit AdBoostBuildingController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void ShowRemainingTime(double seconds);
};

}  // namespace homeroom
