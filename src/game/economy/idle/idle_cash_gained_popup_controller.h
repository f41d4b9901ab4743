/*
 * Declares the popup's controller and what it depends on. The dependencies come as one struct that
 * the class inherits privately, so its methods use them like members of their own.
 */
#pragma once

#include "game/shop/consecutive_ads/consecutive_ad_controller.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ICurrencyParticleService;
class IIdleCashModel;
class IPanelManagementService;
class IdleCashGainedPopupView;
struct IdleCashGainedData;

struct IdleCashGainedPopupControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<IdleCashGainedPopupView>& _panel;
    IPanelManagementService& _panelManagementService;
    IIdleCashModel& _idleCashModel;
    ICurrencyParticleService& _currencyParticleService;
    ConsecutiveAdController::Factory _consecutiveAdFactory;
};

/// Shows what an advert has made of the idle cash, which has been paid by then.
class IdleCashGainedPopupController final : public IInitializable, private IdleCashGainedPopupControllerDeps {
public:
    using Deps = IdleCashGainedPopupControllerDeps;
    explicit IdleCashGainedPopupController(Deps deps) : Deps(deps) {}

    // IdleCashModel announces multiplied cash through a subject that replays nothing, so this has
    // to run before the first announcement or that popup is missed.
    void Initialize() override;

private:
    void Open(const IdleCashGainedData& data);
};

}  // namespace homeroom
