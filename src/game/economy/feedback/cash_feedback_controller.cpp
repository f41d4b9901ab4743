#include "game/economy/feedback/cash_feedback_controller.h"

#include "game/areas/level/level_layout.h"
#include "game/economy/feedback/cash_gain_view.h"
#include "game/economy/feedback/currency_particle_service.h"
#include "game/economy/feedback/currency_particle_system_view.h"
#include "game/economy/funding/cash_income_model.h"
#include "ui/hud/hud_view.h"

namespace homeroom {
namespace {

constexpr float IncomeHeight = 5;

}  // namespace

void CashFeedbackController::Initialize() {
    _currencyParticleService.OnTrigger().Subscribe([this](CurrencyType type) { PlayParticles(type); }).AddTo(_disposer);
    _cashIncomeModel.OnIncomePaid()
        .Subscribe([this](const HourlyIncome& income) { ShowIncome(income); })
        .AddTo(_disposer);
}

void CashFeedbackController::PlayParticles(CurrencyType currencyType) {
    if (currencyType != CurrencyType::Cash) return _particlesView.PlayFor(currencyType, _hudView.SuperCashHudView.Icon);
    // A shower that starts anew carries what the one before had yet to bring.
    const double carried = _currencyParticleService.CashInFlight().Value();
    _particlesView.PlayFor(currencyType, _hudView.CashHudView.Icon,
                           [&service = _currencyParticleService, carried](float landed) {
                               service.SetCashInFlight(carried * (1 - landed));
                           });
}

void CashFeedbackController::ShowIncome(const HourlyIncome& income) {
    _cashGainView.SetCash(income.Cash, income.BoostFactor);
    _cashGainView.Follow(_level.Camera.Start + Vector3(0, IncomeHeight, 0));
    _cashGainView.CreateCashPopUpAnimation([this] { _cashGainView.StopFollowing(); });
}

}  // namespace homeroom
