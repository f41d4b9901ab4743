#pragma once

#include "game/shop/consecutive_ads/consecutive_ad_controller.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class AdBoostButtonControllerService;
class AdBoostPanelView;
class IAdTimedBoostModel;

struct AdBoostPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<AdBoostPanelView>& _panel;
    IAdTimedBoostModel& _adBoost;
    ConsecutiveAdController::Factory _consecutiveAdFactory;
    AdBoostButtonControllerService& _buttonService;
};

/// Shows the time left against the most that adverts can add up to, and offers the next one.
class AdBoostPanelController final : public IInitializable, private AdBoostPanelControllerDeps {
public:
    using Deps = AdBoostPanelControllerDeps;
    explicit AdBoostPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Bind(AdBoostPanelView& view);
};

}  // namespace homeroom
