#include "game/economy/idle/idle_cash_panel_controller.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/feedback/currency_particle_service.h"
#include "game/economy/idle/idle_cash_panel_view.h"
#include "game/economy/idle/max_idle_time_provider.h"

namespace homeroom {

namespace {

constexpr double AdMultiplier = 2;

}  // namespace

void IdleCashPanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](IdleCashPanelView& view) { Bind(view); }).AddTo(_disposer);
    _idleCashModel.TriggerPanelOpen()
        .Subscribe([this](const IdleCashPanelDto& offer) { Open(offer); })
        .AddTo(_disposer);
}

void IdleCashPanelController::Bind(IdleCashPanelView& view) {
    rx::Merge(view.OnCloseButton(), view.CollectButton.OnClickAsObservable())
        .Subscribe([this] { OnCollect(); })
        .AddTo(_disposer);
    // Tied to the level: a second absence during the video renews the offer, and must not drop the video's result.
    _videoButtonControllerFactory.Create(
        RewardedVideoPlacement::DoubleIdleCash, view.VideoButton,
        [this](RewardedVideoResult result) { OnAdWatched(result); }, _disposer);
}

void IdleCashPanelController::Open(const IdleCashPanelDto& offer) {
    _untilCollected.Reset();
    Show(offer);
    _maxIdleTimeProvider.MaxIdleTime()
        .Changes()
        .Subscribe([this] { Show(_idleCashModel.RecalculateIdleCashForSeconds(_offer->Seconds)); })
        .AddTo(_untilCollected);
    ReturnWhenUncovered();
    _panel.Open();
}

// The shop from its offer, or a panel that the HUD opens, may take the panel's place and would leave the cash out of
// reach until the game quits. It comes back once the screen is clear again, unless a tutorial has begun meanwhile.
void IdleCashPanelController::ReturnWhenUncovered() {
    const auto screenIsClear = [this] {
        return IfFalse(_panels.AnyPanelsOpen())
            .DelayFrame(1)
            .Where([this] { return !_panels.AnyPanelsOpen().Value(); })
            .Take(1);
    };
    ForPanel<IdleCashPanelView>(_panels.PanelClosed())
        .DelayFrame(1)
        .Where([this] { return _panels.AnyPanelsOpen().Value(); })
        .SelectSwitch(screenIsClear)
        .Where([this] { return _idleCashModel.IsIdleCashTriggerActive(); })
        .Subscribe([this] { _panel.Open(); })
        .AddTo(_untilCollected);
}

void IdleCashPanelController::Show(const IdleCashPanelDto& offer) {
    _offer = offer;
    const int64_t maxTime = _maxIdleTimeProvider.MaxIdleTime().Value();
    _panel.View().Show(offer, maxTime, std::min(2 * maxTime, _maxIdleTimeProvider.MaxPotentialIdleTime()));
}

void IdleCashPanelController::OnCollect() {
    if (!TakeOffer()) return;
    _idleCashModel.GiveIdleCash(1);
    _panel.Close();
    _currencyParticleService.TriggerCurrencyParticles(CurrencyType::Cash);
}

void IdleCashPanelController::OnAdWatched(RewardedVideoResult result) {
    if (result != RewardedVideoResult::Finished) return OnCollect();
    // The popup that this opens takes the panel's place.
    if (const auto offer = TakeOffer()) _idleCashModel.GiveIdleCashWithAdGainedData({offer->Cash, AdMultiplier});
}

std::optional<IdleCashPanelDto> IdleCashPanelController::TakeOffer() {
    _untilCollected.Reset();
    return std::exchange(_offer, std::nullopt);
}

}  // namespace homeroom
