#include "game/economy/currency/cash_persistence.h"
#include "support/play_test.h"
#include "ui/panels/panel_management_service.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {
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
