#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class AdBoostButtonControllerService;
class AdBoostHudButtonView;
class IAdBoostUnlockModel;
class IAdTimedBoostModel;
class IPermanentBoostInfoProvider;

struct AdBoostHudButtonControllerDeps {
    IDisposer& _disposer;
    AdBoostHudButtonView& _view;
    IAdTimedBoostModel& _adBoost;
    IAdBoostUnlockModel& _unlockModel;
    AdBoostButtonControllerService& _buttonService;
    IPermanentBoostInfoProvider& _permanentBoostInfo;
};

/// Shows the time that the advert boost has left, or asks for an advert. The button also carries the permanent bonus.
class AdBoostHudButtonController final : public IInitializable, private AdBoostHudButtonControllerDeps {
public:
    using Deps = AdBoostHudButtonControllerDeps;
    explicit AdBoostHudButtonController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void ShowRemainingTime(double seconds);
};

}  // namespace homeroom
