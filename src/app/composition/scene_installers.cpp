/*
 * Fills the containers of the scenes, from the title picture and the consent question through
 * loading to the savegame and the game. Each installer binds its disposer or disposers before
 * anything else. Most lines only bind, but some resolve a service and act at once, and those
 * depend on their place in the order. The savegame that the loader's scene produced is passed on
 * to the savegame scene, where its records are bound for the persistence objects.
 */
#include "app/composition/scene_installers.h"

#include "app/composition/disposer_bindings.h"
#include "app/composition/savegame_installer.h"
#include "app/consent/gdpr_consent_gate.h"
#include "app/consent/gdpr_consent_panel_view.h"
#include "app/data_folder/data_folder_gate.h"
#include "app/data_folder/data_folder_panel_view.h"
#include "app/links/outward_links.h"
#include "app/preferences/player_prefs.h"
#include "app/savegame/folder_ownership.h"
#include "app/savegame/savegame_storage_model.h"
#include "app/scenes/scene_initializers.h"
#include "app/scenes/scene_views.h"
#include "app/sessions/session_service.h"
#include "core/logging/guard.h"
#include "extensions/binding_extensions.h"
#include "game/areas/school_areas_installer.h"
#include "game/economy/economy_installer.h"
#include "game/missions/missions_installer.h"
#include "game/school_day/progress/progress_installer.h"
#include "game/school_day/schools/schools_installer.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "game/shop/ads/ads_persistence.h"
#include "game/shop/daily_rewards/daily_rewards_persistence.h"
#include "game/shop/purchases/purchases_installer.h"
#include "game/shop/whats_new/whats_new_installer.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "platform/files/data_folder.h"
#include "ui/camera/game_camera_installer.h"
#include "ui/client_version/client_version_installer.h"
#include "ui/panels/panel_bindings.h"
#include "ui/panels/panel_framework_installer.h"

namespace homeroom {
namespace {

/// One persistence object for each record that all schools share.
void InstallPersistence(di::Container& container) {
    // The calls to other installers cover whole groups, and the direct bindings here cover single
    // records. A new record shared by all schools needs its persistence object added to one or the
    // other.
    InstallEconomyPersistence(container);
    container.Bind<TutorialPoolPersistence>().As<ITutorialPoolPersistence>();
    container.Bind<StatisticsPersistence>().As<IStatisticsPersistence>();
    InstallSchoolCollection(container);
    InstallDecorationPersistence(container);
    InstallPurchasePersistence(container);
    InstallMissionPersistence(container);
    container.Bind<DailyRewardsPersistence>().As<IDailyRewardsPersistence, ICheatDailyRewards>();
    container.Bind<AdsPersistence>().As<IAdsPersistence>();
}

}  // namespace

void InstallInitScene(di::Container& container, std::function<void()> startGame) {
    container.Bind<Disposer>(DisposerType::SubContext, "Init").As<IDisposer>();
    container.Bind<PlayerPrefsService>().As<IPlayerPrefs>();
    BindConfig<LinksConfig>(container, "config/links.json");
    BindView<TitleScreenView>(container).NonLazy();
    // The gate is bound only when the data folder has a fault. GdprConsentGate takes it as an
    // optional dependency and asks for consent straight away when there is none, so binding it in
    // every case would make a player with a working folder wait for it.
    if (!DataFolderGate::IsOpen(container.Resolve<files::DataFolder>())) {
        BindView<DataFolderPanelView>(container);
        container.Bind<DataFolderGate>();
    }
    BindView<GdprConsentPanelView>(container);
    // The callback goes to the gate's constructor behind the dependencies that the container
    // supplies. It is moved from here, so nothing after this line may use it.
    container.Bind<GdprConsentGate>(std::move(startGame));
}

void InstallLoadingScreen(di::Container& container) {
    container.Bind<Disposer>(DisposerType::SubContext, "LoadingScreen").As<IDisposer>();
    BindView<LoadingScreenView>(container).NonLazy();
    InstallUserInfo(container);
}

void InstallSavegameLoaderScene(di::Container& container) {
    BindDisposersAndDisposerRepositories(container, DisposerType::SavegameLoader);
    container.Bind<SavegameSceneInitializer>();
}

void InstallSavegameScene(di::Container& container, const std::shared_ptr<ISavegame>& loaded) {
    BindDisposersAndDisposerRepositories(container, DisposerType::Savegame);
    InstallProgress(container);
    InstallPanelFramework(container);
    // Throws when the load gave no savegame, so the lines below run only with a real one.
    InstallSavegame(container, loaded);
    // Acts at once instead of binding: the session service gets this scope's savegame here, and it
    // has to come after the check for null in InstallSavegame.
    container.Resolve<ISessionService>().SetSavegame(loaded);
    container.Bind<SavegameInitializer>();
    container.Bind<FolderOwnership>();
    container.Bind<SavegameStorageModel>().As<ISavegameStorageModifer>();
    // These objects work on the records that InstallSavegame has bound, so this scope needs both
    // calls.
    InstallPersistence(container);
    InstallWhatsNew(container);
}

void InstallGameScene(di::Container& container) {
    BindDisposersAndDisposerRepositories(container, DisposerType::Game);
    // Guard is set up through a static call and not through a binding. The disposer is resolved
    // right here, so the disposers must already be bound by the line above.
    Guard::InitializeLogger(container.Resolve<IMVPLogger>(), container.Resolve<IDisposer>());
    InstallGameCameraRig(container);
    container.Bind<GameInitializer>();
}

}  // namespace homeroom
