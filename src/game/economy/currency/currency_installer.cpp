/*
 * Registers what a school needs for its cash: the balance, the hourly income, the funding, the
 * instant cash and the feedback on screen. The balance is bound under an ordinary and a cheat
 * interface, so code that asks for the ordinary one cannot set the cash outright. The feedback
 * controller is bound under its own class, without an interface.
 */
#include "game/economy/currency/currency_installer.h"

#include "core/views/view_bindings.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/feedback/cash_feedback_controller.h"
#include "game/economy/feedback/cash_gain_view.h"
#include "game/economy/feedback/currency_particle_system_view.h"
#include "game/economy/funding/cash_income_model.h"
#include "game/economy/funding/funding_model.h"
#include "game/economy/instant_cash/instant_cash_model.h"

namespace homeroom {

void InstallCurrency(di::Container& container) {
    container.Bind<CashPersistence>().As<ICashPersistence, ICheatCashPersistence>();
    container.Bind<CashIncomeModel>().As<ICashIncomeModel>();
    container.Bind<FundingModel>().As<IFundingModel>();
    container.Bind<InstantCashModel>().As<IInstantCashModel>();

    BindView<CurrencyParticleSystemView>(container);
    BindView<CashGainView>(container);
    container.Bind<CashFeedbackController>();
}

}  // namespace homeroom
