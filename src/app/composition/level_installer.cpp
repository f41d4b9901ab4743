#include "app/composition/level_installer.h"

#include "app/analytics/analytics_installer.h"
#include "app/composition/disposer_bindings.h"
#include "app/notifications/push_notification_scheduler.h"
#include "app/personalized_ads/personalized_ads_installer.h"
#include "app/scenes/game_scene_runner.h"
#include "app/scenes/level_initializer.h"
#include "backend/cloud_save/cloud_save_installer.h"
#include "game/areas/area_panels_installer.h"
#include "game/areas/buses/bus_installer.h"
#include "game/areas/level/level_layout.h"
#include "game/areas/school_areas_installer.h"
#include "game/areas/trash/janitors_installer.h"
#include "game/characters/behaviour/actor_behaviour_installer.h"
#include "game/characters/school_characters_installer.h"
#include "game/economy/ad_boost/ad_boost_installer.h"
#include "game/economy/boosts/boosts_installer.h"
#include "game/economy/currency/currency_installer.h"
#include "game/economy/game_items/game_items_installer.h"
#include "game/economy/idle/idle_installer.h"
#include "game/economy/packages/packages_installer.h"
#include "game/missions/missions_installer.h"
#include "game/missions/statistics/statistics_installer.h"
#include "game/school_day/classes/school_classes_installer.h"
#include "game/school_day/clock/game_time_installer.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "game/school_day/daily_cycle/daily_cycle_installer.h"
#include "game/school_day/exams/exams_installer.h"
#include "game/school_day/overview/school_overview_panel_installer.h"
#include "game/school_day/prestige/prestige_installer.h"
#include "game/school_day/reputation/reputation_installer.h"
#include "game/school_day/schedules/school_schedules_installer.h"
#include "game/school_day/schools/schools_installer.h"
#include "game/school_day/tickers/game_tickers_installer.h"
#include "game/shop/ad_bubbles/ad_bubble_installer.h"
#include "game/shop/consecutive_ads/consecutive_ad_installer.h"
#include "game/shop/daily_rewards/daily_rewards_installer.h"
#include "game/shop/offers/offers_installer.h"
#include "game/shop/rate_us/rate_us_installer.h"
#include "game/shop/shop/shop_installer.h"
#include "game/tutorials/tutorial_installer.h"
#include "platform/di/container.h"
#include "ui/banner/banner_installer.h"
#include "ui/camera/game_camera_installer.h"
#include "ui/client_version/client_version_installer.h"
#include "ui/confirmation/confirmation_installer.h"
#include "ui/debug/debug_installer.h"
#include "ui/effects/effects_installer.h"
#include "ui/hud/hud_installer.h"
#include "ui/input/game_input_controller.h"
#include "ui/reward_overlay/reward_overlay_installer.h"
#include "ui/settings/settings_installer.h"
#include "ui/sprites/sprites_installer.h"

// The order of the lines is behaviour: services start, and so subscribe, in the order in which they are bound.
namespace homeroom {
namespace {

/// The game clock and idle cash, then the level's scene and its school's configuration.
void InstallClockAndScene(di::Container& container, SchoolId school, int prestigeLevel) {
    InstallCurrentSchool(container);
    InstallGameTime(container);
    InstallIdle(container);
    container.BindValue([=](di::Container&) { return LoadLevelLayout(school, prestigeLevel); });
    InstallLevelScene(container);
    InstallAreaPersistence(container);
}

/// From the reward overlay to the confirmation dialog and the effects; then gem packages, advert bubbles,
/// notifications and the analytics payloads.
void InstallSharedFeatures(di::Container& container) {
    InstallRewardOverlay(container);
    InstallRateUs(container);
    InstallSprites(container);
    InstallPersonalizedAds(container);
    InstallConsecutiveAds(container);
    InstallSchoolOverviewPanel(container);
    container.Bind<GameConfirmationService>().As<IGameConfirmationService>();
    InstallSettings(container);
    InstallPrestige(container);
    InstallTextBanner(container);
    InstallConfirmationPanel(container);
    InstallEffects(container);
    InstallGemPackages(container);
    InstallAdBubbles(container);
    container.Bind<PushNotificationScheduler>().As<IPushNotificationSchedulerCheats>();
    InstallAnalyticsPayloads(container);
}

/// Navigation, input, the camera and the HUD.
void InstallControls(di::Container& container) {
    InstallNavigation(container);
    container.Bind<GameInputController>().As<IGameInputController>();
    InstallGameCamera(container);
    InstallHud(container);
}

/// Behaviour, queues, exams, the school with its areas and people, the daily cycle and the buses; then income,
/// reputation and the tickers.
void InstallSimulation(di::Container& container) {
    InstallActorBehaviour(container);
    InstallExams(container);
    InstallSchoolAreas(container);
    InstallAreaPanels(container);
    InstallSchoolClasses(container);
    InstallSchoolSchedules(container);
    InstallSchoolCharacters(container);
    InstallSchoolStatistics(container);
    InstallDailyCycle(container);
    InstallBuses(container);
    InstallCurrency(container);
    InstallReputation(container);
    InstallGameTickers(container);
}

/// Tutorials, items, the shop, daily rewards, offers, boosts, janitors, missions and cloud save.
void InstallProgression(di::Container& container) {
    InstallTutorials(container);
    InstallGameItems(container);
    InstallStorePackages(container);
    InstallShop(container);
    InstallDailyRewards(container);
    InstallOffers(container);
    InstallBoosts(container);
    InstallAdBoost(container);
    InstallJanitors(container);
    InstallMissions(container);
    InstallCloudSave(container);
}

/// Sign-in and the session, the debug tools and the savegame's metadata; last of all, the deferred start-up work.
void InstallCompletion(di::Container& container) {
    container.Bind<GameSceneRunner>();
    InstallDebugTools(container);
    InstallMeta(container);
    container.Bind<LevelInitializer>().As<IRunnable>();
    container.Bind<Runnable>();
}

}  // namespace

void InstallLevel(di::Container& container, SchoolId school, int prestigeLevel) {
    BindDisposersAndDisposerRepositories(container, DisposerType::Level);
    InstallClockAndScene(container, school, prestigeLevel);
    InstallSharedFeatures(container);
    InstallControls(container);
    InstallSimulation(container);
    InstallProgression(container);
    InstallCompletion(container);
}

}  // namespace homeroom
