/*
 * Binds the chain that leads from an absence to its payout. The offline seconds model adds up what
 * the timer reports, the cash model prices and pays it, and the two controllers show the offer and
 * the result of an advert.
 */
#include "game/economy/idle/idle_installer.h"

#include "game/economy/idle/idle_cash_calculation_model.h"
#include "game/economy/idle/idle_cash_gained_popup_controller.h"
#include "game/economy/idle/idle_cash_gained_popup_view.h"
#include "game/economy/idle/idle_cash_model.h"
#include "game/economy/idle/idle_cash_panel_controller.h"
#include "game/economy/idle/idle_cash_panel_view.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "game/economy/idle/idle_offline_seconds_model.h"
#include "game/economy/idle/idle_savegame_persistence.h"
#include "game/economy/idle/max_idle_time_provider.h"
#include "game/economy/idle/offline_timer.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallIdle(di::Container& container) {
    // NonLazy has it built without waiting for a first user, who might come only when the clock
    // has been stopped; the speed read then would stay in the rate.
    container.Bind<IdleCashPerSecondProvider>().As<IIdleCashPerSecondProvider>().NonLazy();
    container.Bind<IdleSavegamePersistence>().As<IIdleSavegamePersistence>();
    container.Bind<MaxIdleTimeProvider>().As<IMaxIdleTimeProvider>();
    container.Bind<IdleOfflineSecondsModel>().As<IIdleOfflineSecondsModel, ICheatIdleOfflineSeconds>();
    container.Bind<IdleCashModel>().As<IIdleCashModel>();
    container.Bind<IdleCashCalculationModel>().As<IIdleCashCalculationModel>();
    // The controller bound next takes the panel service of this view as a dependency, and the same
    // goes for the popup's pair below.
    BindPanel<IdleCashPanelView>(container);
    container.Bind<IdleCashPanelController>();
    BindPanel<IdleCashGainedPopupView>(container);
    container.Bind<IdleCashGainedPopupController>();
    container.Bind<OfflineTimer>().As<IOfflineTimer>();
}

}  // namespace homeroom
