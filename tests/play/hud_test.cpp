#include "game/economy/currency/cash_persistence.h"
#include "support/play_test.h"
#include "ui/panels/panel_controller_service.h"
#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_requests.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"
#include "ui/settings/language_settings_panel_view.h"

namespace homeroom {

class SettingsPanelView;

namespace {

using testing::ElementsAre;

using Hud = PlayTest;

TEST_F(Hud, TheSettingsCoverItAndAnOverlayLeavesItAsItIs) {
    StartLevel();
    TapWhenReady("settingsButton");
    Wait(0.5);
    EXPECT_FALSE(CanTap("settingsButton"));

    Get<IRewardOverlayTrigger>().ShowOverlay({});
    Wait(1);
    EXPECT_THAT(Report().Panels, ElementsAre("SettingsPanelView", "RewardOverlayPanelView"));
    EXPECT_FALSE(CanTap("settingsButton"));

    Get<IPanelManagementService>().CloseAllPanels();
    Get<IRewardOverlayTrigger>().ShowOverlay({});
    Wait(1);
    EXPECT_TRUE(CanTap("settingsButton"));
}

TEST_F(Hud, APanelThatIsClosingOrAlreadyOpenLeavesTheOthersAlone) {
    StartLevel();
    TapWhenReady("settingsButton");
    TapWhenReady("languagesButton");
    Wait(0.5);

    // Settings replaces the top-most panel, but not while it is in the stack itself.
    Get<IOpenPanelService>().OpenPanel<SettingsPanelView>();
    EXPECT_THAT(Report().Panels, ElementsAre("SettingsPanelView", "LanguageSettingsPanelView"));

    auto& language = Get<IPanelControllerService<LanguageSettingsPanelView>>();
    language.Close();
    Get<IPanelManagementService>().ClosePanel(language.View());
    language.Close();
    Wait(0.5);
    EXPECT_THAT(Report().Panels, ElementsAre("SettingsPanelView"));
}

TEST_F(Hud, GainsWithinASecondFlashAsOneSum) {
    StartLevel();
    Wait(1.2);
    Get<ICashPersistence>().AddCash(30);
    Get<ICashPersistence>().AddCash(21);
    Wait(1.5);
    EXPECT_TRUE(Sees("+51"));
    Wait(3);
    EXPECT_FALSE(Sees("+51"));
}

TEST_F(Hud, RewardsShowOneAfterAnotherAndIgnoreAHastyTap) {
    using enum RewardOverlayType;
    StartLevel();
    std::string completed;
    const auto types = {SimpleUnlockReward, GemsAd, SchoolPrestiged};
    for (const auto type : types) {
        Get<IRewardOverlayTrigger>().ShowOverlay({.RewardType = type,
                                                  .RewardOverlayContent = PrestigeAnimationDto{"school", "crown"},
                                                  .HeaderText = ToString(type),
                                                  .OnComplete = [&] { completed += '.'; }});
    }
    for (const auto type : types) {
        Wait(0.4);
        Tap({270, 480});
        Wait(2.5);
        EXPECT_TRUE(Sees(ToString(type)));
        Tap({270, 480});
    }
    EXPECT_EQ(completed, "...");
}

}  // namespace
}  // namespace homeroom
