/*
 * Opens and closes the ad boost panel on a given platform and checks whether the personalized ads
 * button follows, and what a tap on it changes.
 */
#include "app/personalized_ads/personalized_ads_model.h"
#include "app/personalized_ads/personalized_ads_savegame.h"
#include "app/preferences/player_prefs.h"
#include "support/play_test.h"

namespace homeroom {
namespace {

class PersonalizedAds : public PlayTest {
protected:
    // The platform has to be chosen before the level starts. Closing the panel is the step after
    // which the tests look for the button.
    void CloseBoostPanelOn(device::RuntimePlatform platform) {
        Options().Platform = platform;
        StartLevel();
        auto& panel = Get<IPanelControllerService<AdBoostPanelView>>();
        panel.Open();
        Wait(1);
        panel.Close();
        Wait(1);
    }
};

TEST_F(PersonalizedAds, AnIPhoneExplainsThemAndThenAsksForTracking) {
    CloseBoostPanelOn(device::RuntimePlatform::IPhonePlayer);
    // The identifier is empty until the player agrees, so the one found at the end must come from
    // the tap.
    EXPECT_EQ(Get<IPlayerPrefs>().AdvertisingId(), "");
    TapWhenReady("personalizedAdsButton");
    Wait(1);

    EXPECT_FALSE(CanTap("personalizedAdsButton"));
    EXPECT_TRUE(Get<PersonalizedAdsSavegame>().HasSeenNativePanel);
    EXPECT_NE(Get<IPlayerPrefs>().AdvertisingId(), "");
}

TEST_F(PersonalizedAds, TheDesktopNeverAsks) {
    CloseBoostPanelOn(device::RuntimePlatform::Linux);
    EXPECT_FALSE(CanTap("personalizedAdsButton"));
}

}  // namespace
}  // namespace homeroom
