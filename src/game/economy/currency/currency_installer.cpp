#include "game/economy/currency/currency_installer.h"

#include "game/economy/currency/cash_persistence.h"
#include "game/economy/funding/cash_income_model.h"
#include "game/economy/funding/funding_model.h"
#include "game/economy/instant_cash/instant_cash_model.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallCurrency(di::Container& container) {
    container.Bind<CashPersistence>().As<ICashPersistence, ICheatCashPersistence>();
    container.Bind<CashIncomeModel>().As<ICashIncomeModel>();
    container.Bind<FundingModel>().As<IFundingModel>();
    container.Bind<InstantCashModel>().As<IInstantCashModel>();
}

}  // namespace homeroom
