#pragma once

#include <optional>

#include "app/ads/video_button_controller.h"
#include "core/lifetime/custom_lifecycle.h"
#include "game/economy/idle/idle_cash_model.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ICurrencyParticleService;
class IPanelManagementService;
class IdleCashPanelView;

struct IdleCashPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<IdleCashPanelView>& _panel;
    IPanelManagementService& _panels;
    IIdleCashModel& _idleCashModel;
    IMaxIdleTimeProvider& _maxIdleTimeProvider;
    VideoButtonController::Factory _videoButtonControllerFactory;
    ICurrencyParticleService& _currencyParticleService;
};

/// Offers the idle cash as it is, or doubled for an advert. Closing the panel collects it.
class IdleCashPanelController final : public IInitializable, private IdleCashPanelControllerDeps {
public:
    using Deps = IdleCashPanelControllerDeps;
    explicit IdleCashPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Bind(IdleCashPanelView& view);
    void Open(const IdleCashPanelDto& offer);
    void ReturnWhenUncovered();
    void Show(const IdleCashPanelDto& offer);
    void OnCollect();
    void OnAdWatched(RewardedVideoResult result);
    /// Empty if the cash has been collected already.
    std::optional<IdleCashPanelDto> TakeOffer();

    std::optional<IdleCashPanelDto> _offer;
    CustomLifecycle _untilCollected{_disposer};
};

}  // namespace homeroom
