/*
 * Connects two event streams to their visual effects. Particle requests go to the HUD counter of
 * their currency, and each paid hourly income shows a pop-up in the level. Nothing happens until
 * Initialize has subscribed, and both subscriptions end with the disposer.
 */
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
    // Any type other than Cash gets the gem counter, so a third currency would need a case of its
    // own.
    const auto& counter = currencyType == CurrencyType::Cash ? _hudView.CashHudView : _hudView.SuperCashHudView;
    _particlesView.PlayFor(currencyType, counter.Icon);
}

void CashFeedbackController::ShowIncome(const HourlyIncome& income) {
    _cashGainView.SetCash(income.Cash, income.BoostFactor);
    _cashGainView.Follow(_level.Camera.Start + Vector3(0, IncomeHeight, 0));
    // The pop-up keeps its place in the level until the animation invokes this callback, which
    // releases it.
    _cashGainView.CreateCashPopUpAnimation([this] { _cashGainView.StopFollowing(); });
}

}  // namespace homeroom
