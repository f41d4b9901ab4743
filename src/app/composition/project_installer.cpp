/*
 * Fills the project scope, the parent of the savegame's scope and through it of the game and its
 * levels, so what is bound here outlives any one level. `InstallProject` runs the groups from the
 * foundation to the savegame and cloud save services. `Game` calls it once the init scene reports
 * back, starts the container and then resolves `ISceneManagementService` from it to begin with the
 * savegame. Several features are split: their services are bound here, and their panels or
 * per-level parts by the level's installer.
 */
#include "app/composition/project_installer.h"

#include "app/ads/ads_installer.h"
#include "app/analytics/analytics_installer.h"
#include "app/application/application_service.h"
#include "app/application/debug_service.h"
#include "app/application/pause_service.h"
#include "app/benchmark/benchmark_installer.h"
#include "app/composition/content_rules.h"
#include "app/composition/disposer_bindings.h"
#include "app/composition/savegame_installer.h"
#include "app/links/outward_links.h"
#include "app/network/network_connection_service.h"
#include "app/notifications/push_notification_installer.h"
#include "app/preferences/player_prefs.h"
#include "app/review/in_app_review_installer.h"
#include "app/savegame/savegame_service.h"
#include "app/scenes/scene_management_service.h"
#include "app/scenes/scene_views.h"
#include "app/scenes/screen_transition_service.h"
#include "app/sessions/session_installer.h"
#include "app/time/time_installer.h"
#include "app/tracking/tracking_installer.h"
#include "backend/cloud_save/cloud_save_installer.h"
#include "backend/event_hub/event_hub_installer.h"
#include "backend/identity/identity_installer.h"
#include "backend/identity/user_info_service.h"
#include "backend/platform_sign_in/device_platform_installer.h"
#include "backend/services_config.h"
#include "core/core_installer.h"
#include "extensions/binding_extensions.h"
#include "game/areas/school_areas_installer.h"
#include "game/characters/school_characters_installer.h"
#include "game/economy/economy_installer.h"
#include "game/missions/missions_installer.h"
#include "game/school_day/schools/schools_installer.h"
#include "game/shop/purchases/purchases_installer.h"
#include "game/shop/shop/shop_installer.h"
#include "ui/audio/audio_installer.h"
#include "ui/banner/banner_installer.h"
#include "ui/client_version/client_version_installer.h"
#include "ui/confirmation/confirmation_installer.h"
#include "ui/debug/debug_installer.h"
#include "ui/localization/localization_service.h"
#include "ui/panels/panel_bindings.h"
#include "ui/savegame_error/savegame_loading_error_installer.h"

// The order of the lines is behaviour: services start, and so subscribe, in the order in which they are bound.
namespace homeroom {
namespace {

// Comes before every other group, so the core services, timers and disposers start ahead of the
// features.
void InstallFoundation(di::Container& container) {
    InstallCore(container);
    InstallSyncedCountdownTimers<ScaledVirtualTimeProvider>(container);
    // The level makes the same call with its own type, so each of the two scopes has disposers
    // that end with it.
    BindDisposersAndDisposerRepositories(container, DisposerType::Project);
    container.Bind<LocalizationService>().As<ILocalizationService>();
}

/// Crash reporting and attribution first; then the device, the screen and the savegame's holder.
void InstallApplicationServices(di::Container& container) {
    InstallTelemetry(container);
    // One binding serves both interfaces: the side that updates the application's state and the
    // side that reads it.
    container.Bind<ApplicationService>().As<IApplicationStateProvider, IApplicationStateUpdater>();
    container.Bind<PlayerPrefsService>().As<IPlayerPrefs, ILocalPushNotificationPlayerPrefs>();
    InstallAudio(container);
    InstallBannerServices(container);
    // Only the service is bound here; the level adds the dialog itself with
    // `InstallConfirmationPanel`.
    InstallConfirmationService(container);
    // Marked `NonLazy` so that it is made with the scope, without waiting for someone to ask for
    // it.
    container.Bind<NetworkConnectionService>().As<INetworkConnectionService>().NonLazy();
    // `Game` resolves this from the project's container straight after the start, so it cannot
    // move to an inner scope.
    container.Bind<SceneManagementService>().As<ISceneManagementService>();
    BindView<ScreenTransitionView>(container);
    container.Bind<ScreenTransitionService>().As<IScreenTransitionService>();
    container.Bind<PauseService>().As<IPauseService>();
    container.Bind<DebugService>().As<IDebugService>();
    InstallFpsOverlay(container);
    // Bound here and not in the savegame's scope, so it is already there when the loader's scene
    // starts and remains when that scene goes.
    container.Bind<SavegameService>().As<ISavegameService>();
    InstallClientVersion(container);
    BindConfig<LinksConfig>(container, "config/links.json");
    container.Bind<OutwardLinks>();
}

/// Analytics, adverts, sign-in, the event hub, notifications and the store.
void InstallOutsideServices(di::Container& container) {
    InstallAnalytics(container);
    InstallAds(container);
    InstallBenchmark(container);
    InstallServicesConfig(container);
    InstallDevicePlatformSignIn(container);
    InstallEventHub(container);
    InstallPushNotifications(container);
    InstallPurchases(container);
}

/// Time, review, sessions, the player's identity and tracking.
void InstallPlayerServices(di::Container& container) {
    InstallTimeServices(container);
    InstallNativeInAppReview(container);
    InstallSessions(container);
    container.Bind<UserInfoService>().As<IUserInfoService>();
    InstallIdentity(container);
    InstallTracking(container);
}

/// The configuration and the tables that outlive a level.
void InstallData(di::Container& container) {
    // What is bound in this group is shared by all levels, so a change of school or prestige does
    // not bind it again.
    InstallSchoolConfigs(container);
    InstallEconomyData(container);
    InstallAreaConfigs(container);
    InstallCharacterConfigs(container);
    InstallShopData(container);
    InstallMissionsData(container);
    // Nobody asks for this object, so without `NonLazy` its checks would not run. Made as the
    // project starts, it throws before `Game` goes on to the savegame, so faulty content never
    // meets a player's progress.
    container.Bind<ContentRules>().NonLazy();
}

}  // namespace

void InstallProject(di::Container& container) {
    InstallFoundation(container);
    InstallApplicationServices(container);
    InstallOutsideServices(container);
    InstallPlayerServices(container);
    InstallData(container);
    // Bound ahead of the savegame services, so that its own start comes before theirs.
    InstallSavegameLoadingErrorHandler(container);
    InstallSavegameServices(container);
    // The level adds its own part with `InstallCloudSave`.
    InstallCloudSaveServices(container);
}

}  // namespace homeroom
