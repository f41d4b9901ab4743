#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class IHudModel;
class IMissionPopUpBannerModel;
class MissionPopUpBannerView;
struct MissionRewardBannerDto;

struct MissionPopUpBannerControllerDeps {
    IDisposer& _disposer;
    IMissionPopUpBannerModel& _model;
    di::Lazy<MissionPopUpBannerView> _view;
    IHudModel& _hudModel;
};

/// Plays the banners one after another. A banner goes where the cash goes: beneath a panel that puts the counters
/// beneath it, and above all else otherwise.
class MissionPopUpBannerController final : public IInitializable, private MissionPopUpBannerControllerDeps {
public:
    using Deps = MissionPopUpBannerControllerDeps;
    explicit MissionPopUpBannerController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void OnShowBanner(const MissionRewardBannerDto& banner);
    void Place();

    CustomLifecycle _animation{_disposer};
    bool _beneathPanel = false;
    bool _shown = false;
};

}  // namespace homeroom
