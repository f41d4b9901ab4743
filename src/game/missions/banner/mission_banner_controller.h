/*
 * Links the banner queue to the banner view for as long as its disposer lives; Initialize must run
 * before banners can show.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class IMissionPopUpBannerModel;
class MissionPopUpBannerView;
struct MissionRewardBannerDto;

struct MissionPopUpBannerControllerDeps {
    IDisposer& _disposer;
    IMissionPopUpBannerModel& _model;
    // Lazy, so the view need not exist until a banner uses it.
    di::Lazy<MissionPopUpBannerView> _view;
};

/// Plays the banners one after another, over whatever panel is open.
class MissionPopUpBannerController final : public IInitializable, private MissionPopUpBannerControllerDeps {
public:
    using Deps = MissionPopUpBannerControllerDeps;
    explicit MissionPopUpBannerController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void OnShowBanner(const MissionRewardBannerDto& banner);

    // Holds the running animation; the disposer comes from the base, which is initialised first.
    CustomLifecycle _animation{_disposer};
};

}  // namespace homeroom
