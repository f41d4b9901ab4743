/*
 * Waits for idle cash that was paid with a multiplier, then shows the amounts before and after it
 * in the popup. No cash moves here: the collect button merely closes the panel, and the closing
 * sets off the particles.
 */
#include "game/economy/idle/idle_cash_gained_popup_controller.h"

#include "game/economy/feedback/currency_particle_service.h"
#include "game/economy/idle/idle_cash_gained_popup_view.h"
#include "game/economy/idle/idle_cash_model.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {

void IdleCashGainedPopupController::Initialize() {
    const auto bind = [this](IdleCashGainedPopupView& view) {
        view.CollectButton.OnClickAsObservable().Subscribe([this] { _panel.Close(); }).AddTo(_disposer);
        _consecutiveAdFactory.Create(view.ConsecutiveAdSlot, _disposer);
    };
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
    // Hangs on the closing rather than on the button, so the particles also appear when the panel
    // is closed in another way.
    ForPanel<IdleCashGainedPopupView>(_panelManagementService.PanelClosed())
        .Subscribe([this] { _currencyParticleService.TriggerCurrencyParticles(CurrencyType::Cash); })
        .AddTo(_disposer);
    _idleCashModel.IdleCashWithAdMultiplierReceived()
        .Subscribe([this](const IdleCashGainedData& data) { Open(data); })
        .AddTo(_disposer);
}

void IdleCashGainedPopupController::Open(const IdleCashGainedData& data) {
    auto& view = _panel.View();
    // The texts are set before the panel opens, so it does not come up with those of an earlier
    // advert. With 500 idle cash and a multiplier of 2, it reads 500 before and 1000 after.
    view.SetDescriptionText(LocalizationKeys::IdleCashGainedDescription(data.Multiplier));
    view.SetIdleCashBeforeText(LocalizationKeys::Cash(data.IdleCash));
    view.SetIdleCashAfterText(LocalizationKeys::Cash(data.IdleCash * data.Multiplier));
    _panel.Open();
}

}  // namespace homeroom
