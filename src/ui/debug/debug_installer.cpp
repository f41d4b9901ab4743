/*
 * Binds the debug tools into the dependency container. The frame rate overlay is installed apart
 * from the rest, because it belongs to another scope. The console never names a cheat class: it
 * receives whatever is bound as ICheatContainer, so a new group of cheats needs a binding here and
 * no change to the console.
 */
#include "ui/debug/debug_installer.h"

#include "ui/debug/cheats/cloud_save_cheats.h"
#include "ui/debug/cheats/device_cheats.h"
#include "ui/debug/cheats/economy_cheats.h"
#include "ui/debug/cheats/school_cheats.h"
#include "ui/debug/cheats/screen_cheats.h"
#include "ui/debug/cheats/shop_cheats.h"
#include "ui/debug/cheats/tutorial_cheats.h"
#include "ui/debug/console/debug_console.h"
#include "ui/debug/console/debug_console_view.h"
#include "ui/debug/fps/fps_profiler_view.h"
#include "ui/debug/savegames/cheat_savegames_controller.h"
#include "ui/debug/savegames/cheat_savegames_view.h"
#include "ui/hud/hud_bindings.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {
namespace {

// Binds the class under the interface by which DebugConsole collects its containers. The word
// template is needed because the type that Bind returns depends on TCheats.
template <class TCheats>
void BindCheats(di::Container& container) {
    container.Bind<TCheats>().template As<ICheatContainer>();
}

void InstallConsole(di::Container& container) {
    BindView<DebugConsoleView>(container);
    BindViewPool<CheatCategoryView>(container);
    BindViewPool<CheatOptionView>(container);
    // The opener holds this lazily, so the binding alone does not make the console or its cheats.
    container.Bind<DebugConsole>();
    container.Bind<DebugConsoleOpener>();
}

// The order of these lines does not decide the order of the tabs, which the console sorts by name.
void InstallCheats(di::Container& container) {
    BindCheats<ShopCheatsContainer>(container);
    BindCheats<SafeAreaCheatContainer>(container);
    BindCheats<TimeCheatsContainer>(container);
    BindCheats<PushNotificationCheatContainer>(container);
    BindCheats<CrashReportCheatContainer>(container);
    BindCheats<CloudSaveCheatContainer>(container);
    BindCheats<IdleCashCheatsContainer>(container);
    BindCheats<CurrenciesCheatsContainer>(container);
    BindCheats<BoostCheatsContainer>(container);
    BindCheats<AdCheatsContainer>(container);
    BindCheats<DailyRewardsCheatsContainer>(container);
    BindCheats<LocalizationCheatsContainer>(container);
    BindCheats<QuickDebugCheatsContainer>(container);
    BindCheats<TutorialCheatContainer>(container);
    BindCheats<HudCheatContainer>(container);
}

// Binds the panel, the pool of its entries and the HUD button together, since the controller needs
// all three.
void InstallCheatSavegames(di::Container& container) {
    BindPanel<CheatSavegamesView>(container, PanelOpenStrategy::OpenAndCloseAllOthers);
    BindViewPool<CheatSavegameEntryView>(container);
    BindHudWidget<CheatSavegamesButtonView>(container, &HudView::DebugSlot);
    container.Bind<CheatSavegamesController>();
}

}  // namespace

void InstallFpsOverlay(di::Container& container) {
    container.Bind<FpsProfiler>();
    // Made without waiting for someone to ask for it. Otherwise it might first appear when the
    // console opens and HudCheatContainer needs it.
    BindView<FpsProfilerView>(container).NonLazy();
}

void InstallDebugTools(di::Container& container) {
    InstallConsole(container);
    InstallCheats(container);
    InstallCheatSavegames(container);
}

}  // namespace homeroom
