/*
 * Buys packages by tapping through the shop, its offer bubbles and the store's dialog, then
 * compares gems and held items with those at the start. The tests cancel and fail purchases, go
 * offline, or kill the game halfway, and check that each sale is granted exactly once. Most
 * purchases follow one path: TapCard() brings a card into view and taps it, and Pay() accepts the
 * dialog and closes the reward panels. Restarts show that the grants were saved.
 */
#include "app/ads/no_ads_service.h"
#include "game/economy/game_items/game_item_collection_model.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "game/economy/idle/max_idle_time_provider.h"
#include "game/economy/instant_cash/instant_cash_model.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/shop/purchases/iap_service.h"
#include "game/shop/shop/shop_model.h"
#include "platform/text/format.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

// Declared outside the unnamed namespace, so that it names the game's own class and not a new one.
// The tests merely pass it as a template argument, so its definition is not needed.
class AdBoostPanelView;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Packages. Up to 7, each grants the item of the same number.
constexpr int NoAds = 1;
constexpr int TwoMoreHours = 2;
// The next id, 7, is the other boost, and the boost panel offers it once this one is owned.
constexpr int SmallBoost = 6;
constexpr int EightyGems = 8;
constexpr int StarterPack = 14;
constexpr int TopMarksPack = 15;
// Grants 1100 gems and the items 1, 4, 6 and 7.
constexpr int HeadteacherPack = 16;

class Shop : public PlayTest {
protected:
    void Begin(PreparedSavegame savegame = {}) {
        StartLevel(savegame.TutorialsDone().ToJson());
        StopClock();
        // Taken once per test and kept across restarts, so GemsGained() counts everything since
        // Begin() even after the game was killed.
        _startingGems = Gems();
    }

    double GemsGained() { return Gems() - _startingGems; }
    // Follows the order of the collection, which the ElementsAre checks rely on.
    std::vector<int> HeldItems() {
        std::vector<int> ids;
        for (const auto* item : Get<IGameItemCollectionModel>().AllModels()) {
            if (item->HasAny().Value()) ids.push_back(item->Id());
        }
        return ids;
    }
    bool IsPurchasing() { return Get<IIapService>().PurchaseInProgress().Value(); }
    bool IsOnTop(const std::string& panel) {
        // The last panel in the report is the topmost one.
        const auto panels = Report().Panels;
        return !panels.empty() && testing::Value(panels.back(), HasSubstr(panel));
    }

    static std::string ButtonOf(int iapId) { return text::Format("iap_{0}/buyButton", iapId); }
    /// The shop fills a card a frame, and then scrolls to the card.
    void ShowCard(int iapId) {
        Get<IShopModel>().OpenAtIapId(iapId);
        Wait(1);
    }
    void TapCard(int iapId) {
        ShowCard(iapId);
        Tap(ButtonOf(iapId));
    }
    /// Accepts the store's dialog, and returns how many rewards were then shown.
    int Pay() {
        TapWhenReady("storeBuyButton");
        Wait(0.5);
        // The store tells of the sale once its ledger has been written, which the wait's end has seen to.
        Until([this] { return !IsPurchasing(); });
        int shown = 0;
        // Closing one reward panel may bring up the next, so this goes on until something else is
        // on top. The result is 0 if no reward was shown.
        for (; IsOnTop("PurchaseFeedback"); ++shown) {
            TapWhenReady("closeButton");
            Wait(0.5);
        }
        return shown;
    }

private:
    double _startingGems = 0;
};

TEST_F(Shop, SinglePackagesLastAndWithdrawTheCombosThatHoldThem) {
    Begin();
    const auto idleTime = Get<IMaxIdleTimeProvider>().MaxIdleTime().Value();
    // Neither of these packages withdraws the starter offer; the adverts package bought next does.
    for (const int iapId : {EightyGems, TwoMoreHours}) {
        TapCard(iapId);
        EXPECT_EQ(Pay(), 1);
    }
    EXPECT_TRUE(CanTap("offerBubble_14"));
    // This card opens an offer with its own buy button instead of going straight to the store.
    TapCard(NoAds);
    TapWhenReady("buyOfferButton");
    EXPECT_EQ(Pay(), 1);
    EXPECT_FALSE(CanTap("offerBubble_14") || CanTap("offerBubble_1"));

    // Killed, not quit, so the purchases must have been saved by the time they were made.
    Kill();
    RestartLevel();
    EXPECT_EQ(GemsGained(), 80);
    EXPECT_EQ(Get<IMaxIdleTimeProvider>().MaxIdleTime().Value(), idleTime + 2 * Hour);
    EXPECT_TRUE(Get<INoAdsService>().CanSkipAds().Value());
    TapWhenReady("shopButton");
    Until(ButtonOf(TopMarksPack));
    EXPECT_TRUE(Sees("Owned") && Sees("Not available"));
    EXPECT_FALSE(Sees("Headteacher"));
}

TEST_F(Shop, CombosGrantEverythingAndShowEachTypeOnce) {
    Begin();
    TapWhenReady("offerBubble_14");
    EXPECT_TRUE(Sees("$7.49"));
    TapWhenReady("buyOfferButton");
    // Counts the types of reward, not the rewards. The headteacher's package below shows 4 panels
    // for five grants: gems, items 1 and 4, and one panel for both boosts, 6 and 7.
    EXPECT_EQ(Pay(), 4);
    TapCard(TopMarksPack);
    EXPECT_EQ(Pay(), 3);

    RestartLevel();
    EXPECT_THAT(HeldItems(), ElementsAre(1, 2, 4, 6, 7));
    EXPECT_EQ(GemsGained(), 260 + 480);
    ShowCard(StarterPack);
    // A combo can be bought once, and its button stays closed after the restart.
    EXPECT_FALSE(CanTap(ButtonOf(StarterPack)));
}

TEST_F(Shop, RestoringBringsBackWhatALostSavegameOwnedOnlyOnce) {
    // The platform has to be chosen before the level starts.
    Options().Platform = device::RuntimePlatform::IPhonePlayer;
    Begin();
    TapCard(HeadteacherPack);
    EXPECT_EQ(Pay(), 4);
    // Quitting saves, so it has to come first or it would overwrite the savegame written next.
    Quit();
    WriteFile("savegame.json", PreparedSavegame().TutorialsDone().ToJson());
    RestartLevel();
    ASSERT_THAT(HeldItems(), IsEmpty());

    TapWhenReady("settingsButton");
    TapWhenReady("restorePurchasesButton");
    Wait(0.5);
    // A second restore directly after the one from the button must add nothing: the gems stay at
    // 1100 and do not become 2200.
    Get<IIapService>().Restore();
    Wait(0.5);
    EXPECT_THAT(HeldItems(), ElementsAre(1, 4, 6, 7));
    EXPECT_EQ(GemsGained(), 1100);
    EXPECT_FALSE(IsPurchasing());
}

TEST_F(Shop, CancelledAndFailedPurchasesGrantNothingAndBlockNothing) {
    // Errors have to be announced before they are logged.
    ExpectError("IAP Purchase FAILED for product: homeroom.gems_80");
    ExpectError("Purchase Failure Reason: ");
    ExpectError("Restore failed for unknown reasons!");
    Begin();
    TapCard(EightyGems);
    EXPECT_TRUE(IsPurchasing());
    TapWhenReady("storeCancelButton");
    Wait(0.5);
    EXPECT_FALSE(IsPurchasing());

    SetFailing(device::Service::Store, true);
    TapCard(EightyGems);
    Wait(0.5);
    EXPECT_FALSE(IsPurchasing());
    Get<IIapService>().Restore();
    Wait(0.5);
    // An unknown package throws, and must not leave a purchase marked as in progress, which would
    // block the next one.
    EXPECT_ANY_THROW(Get<IIapService>().BuyIap(999));
    EXPECT_FALSE(IsPurchasing());
    EXPECT_EQ(GemsGained(), 0);

    SetFailing(device::Service::Store, false);
    // The same package as before, to show that neither the cancellation nor the failures stand in
    // the way of a later sale.
    TapCard(EightyGems);
    Pay();
    EXPECT_EQ(GemsGained(), 80);
}

TEST_F(Shop, PurchaseLeftOpenByAKillIsGrantedExactlyOnce) {
    Begin();
    TapCard(EightyGems);
    Until("storeBuyButton");
    Tap("storeBuyButton");
    // Waits until the store's ledger holds the sale, and the next line makes sure that the game
    // has not granted it yet. The kill falls between the two.
    Until([this] { return ReadFile("store.json").find("gems_80") != std::string::npos; });
    ASSERT_EQ(GemsGained(), 0);
    Kill();

    // The first start grants the open purchase and the second must not repeat it, so both see 80
    // gems.
    for (int start = 0; start < 2; ++start) {
        RestartLevel();
        Wait(0.5);
        EXPECT_EQ(GemsGained(), 80);
        Kill();
    }
}

TEST_F(Shop, OfflineOnlyInstantCashIsSoldAndAnOfferCloses) {
    Begin();
    TapWhenReady("offerBubble_1");
    SetOnline(false);
    Wait(0.5);
    // The offer closes by itself when the connection is lost.
    EXPECT_THAT(Report().Panels, IsEmpty());

    TapWhenReady("shopButton");
    Wait(0.5);
    EXPECT_TRUE(Sees("No Internet Connection") && Sees("Instant Cash"));
    // No dollar sign means that nothing with a store price is on show; instant cash is paid for in
    // gems.
    EXPECT_FALSE(Sees("Special Offers") || Sees("$"));

    // The notice speaks the player's language.
    Tap("closeButton");
    TapWhenReady("settingsButton");
    TapWhenReady("languagesButton");
    TapWhenReady("languageButton");
    UntilLevel();
    TapWhenReady("shopButton");
    Wait(0.5);
    EXPECT_TRUE(Sees("Keine Internetverbindung") && Sees("Sofortgeld"));
    EXPECT_FALSE(Sees("No Internet Connection"));
    SetOnline(true);
    Until(ButtonOf(StarterPack));
    EXPECT_FALSE(Sees("No Internet Connection"));
}

TEST_F(Shop, CardsWaitForAStoreThatStartsOnARetry) {
    ExpectError("IAPs Initialization failed - reason: PurchasingUnavailable");
    Begin();
    Restart();
    // Made to fail after the restart but before the level is up, so the store's first attempt to
    // start meets the failure.
    SetFailing(device::Service::Store, true);
    UntilLevel();
    TapCard(EightyGems);
    Wait(6);
    // Until the store has started, a card shows neither a price nor a raw text key, and tapping it
    // begins no purchase.
    EXPECT_FALSE(Sees("$") || Sees("__LOCA__") || IsPurchasing());

    SetFailing(device::Service::Store, false);
    // Nothing is tapped or restarted here: the game has to try again by itself within six seconds.
    Until(ButtonOf(EightyGems), 6);
    EXPECT_TRUE(Sees("$0.99"));
}

TEST_F(Shop, EachButtonOfTheHudOpensItsOwnSection) {
    Begin();
    std::vector<std::string> asked;
    Get<IShopModel>()
        .OnJumpToShopSection()
        .Subscribe([&](ShopSection section) { asked.push_back(ToString(section)); })
        .AddTo(_subscriptions);
    const std::pair<std::string_view, ShopSection> buttons[] = {{"shopButton", ShopSection::Default},
                                                                {"gems/goToShopButton", ShopSection::Gems},
                                                                {"cash/goToShopButton", ShopSection::InstantCash}};
    for (const auto& [button, section] : buttons) {
        TapWhenReady(button);
        Until("closeButton");
        // Exactly one request per button; the list is cleared afterwards so that the next button
        // is judged alone.
        EXPECT_THAT(asked, ElementsAre(ToString(section))) << button;
        asked.clear();
        Tap("closeButton");
        Wait(0.5);
    }
    // The handler holds a reference to the local list, so it is detached before the list goes.
    _subscriptions.Dispose();
}

TEST_F(Shop, InstantCashCostsGemsDownToTheLastOne) {
    PreparedSavegame savegame;
    // Exactly the price of the first package and too little for the second.
    savegame.Data().SuperCashSavegame.SuperCash = 30;
    Begin(savegame);
    const double cash = Cash() + Get<IInstantCashModel>().GetCashAmount(2);
    TapWhenReady("cash/goToShopButton");
    Until("igp_1/buyButton");
    Tap("igp_2/buyButton");
    EXPECT_TRUE(Sees("Not enough gems"));
    // The refusal leaves the shop open, so the cheaper package can be tapped next. It takes the
    // gems from 30 to 0.
    Tap("igp_1/buyButton");
    Wait(0.5);
    EXPECT_TRUE(Sees("You received"));
    EXPECT_EQ(GemsGained(), -30);
    EXPECT_EQ(Cash(), cash);
}

TEST_F(Shop, IdleTimeBoughtFromTheIdlePanelCountsForThatAbsence) {
    Begin();
    // Two hours are paid without the package and two more with it, so an absence of five hours
    // earns four. The rate is read before leaving, and a difference of 1 allows for rounding.
    const double cash = Cash() + std::floor(Get<IIdleCashPerSecondProvider>().IdleCashPerSecond().Value() * 4 * Hour);
    Away(5 * Hour);
    TapWhenReady("viewOfferButton");
    TapWhenReady(ButtonOf(TwoMoreHours));
    Pay();
    TapWhenReady("collectIdleCashButton");
    EXPECT_NEAR(Cash(), cash, 1);
}

TEST_F(Shop, BoostPanelOffersTheFirstBoostThatIsNotOwned) {
    Begin();
    // With neither boost owned the panel offers 6, and with 6 owned it offers 7.
    for (const int iapId : {SmallBoost, SmallBoost + 1}) {
        Get<IOpenPanelService>().OpenPanel<AdBoostPanelView>();
        TapWhenReady(ButtonOf(iapId));
        // The shop makes a card a frame, and then scrolls to the offer.
        Wait(1);
        // The button has the same name in the boost panel and in the shop, so the shop must be on
        // top before the second tap.
        ASSERT_TRUE(IsOnTop("ShopPanel"));
        Tap(ButtonOf(iapId));
        Pay();
    }
    EXPECT_THAT(HeldItems(), ElementsAre(6, 7));
    Get<IOpenPanelService>().OpenPanel<AdBoostPanelView>();
    Until("watchBoostButton");
    EXPECT_FALSE(Sees("Forever"));
}

TEST_F(Shop, EveryFifthVideoBringsUpTheNoAdvertsOffer) {
    PreparedSavegame savegame;
    // With three videos already watched, the loop watches the fourth, fifth and sixth, and just
    // the fifth brings the offer.
    savegame.Data().NoAdsOfferTriggerSavegame.WatchedVideosCount = 3;
    Begin(savegame);
    for (const bool isOffered : {false, true, false}) {
        Get<IOpenPanelService>().OpenPanel<AdBoostPanelView>();
        TapWhenReady("watchBoostButton");
        TapWhenReady("advertSkipButton");
        Wait(0.5);
        EXPECT_EQ(CanTap("buyOfferButton"), isOffered);
        // Closed so that the offer does not cover the boost panel of the next round.
        if (isOffered) Tap("closeButton");
    }
}

TEST_F(Shop, OfferAfterAVideoLeavesItsRewardInPlace) {
    PreparedSavegame savegame;
    // The video for doubling the idle cash is then the fifth.
    savegame.Data().NoAdsOfferTriggerSavegame.WatchedVideosCount = 4;
    Begin(savegame);
    Away(Hour);
    TapWhenReady("doubleIdleCashButton");
    Until("buyOfferButton");
    // Listed from bottom to top: the idle cash panel is still open beneath the offer, so its
    // reward can still be collected.
    EXPECT_THAT(Report().Panels, ElementsAre(HasSubstr("IdleCashGained"), HasSubstr("Fullscreen")));
}

}  // namespace
}  // namespace homeroom
