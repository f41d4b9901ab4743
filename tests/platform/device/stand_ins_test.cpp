#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/device/device_services.h"
#include "platform/files/file_store.h"
#include "support/engine_test.h"
#include "support/unreadable_file.h"

namespace homeroom::device {
namespace {

using namespace testing;

class StoreTest : public EngineTest, public IStoreListener {
protected:
    void SetUp() override {
        // As a network home whose server holds every call while the test says so.
        Options().BeforeEachFolderCall = [isHeld = _isHeld] {
            while (*isHeld)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        Start();
    }
    void TearDown() override {
        *_isHeld = false;
        EngineTest::TearDown();
    }

    void Connect() {
        Get<IStore>().Initialize(*this, {{"gems", ProductType::Consumable}, {"no_ads", ProductType::NonConsumable}});
        RunFrames();
    }

    /// Answers the store's dialog, and lets the ledger's write land and what waits for it be answered.
    void Buy(size_t product, std::string_view answer = "storeBuyButton") {
        Get<IStore>().InitiatePurchase(Get<IStore>().Products().at(product));
        Until(answer);
        Tap(answer);
        RunFrames();
        Engine().FlushFiles();
        RunFrames();
    }

    /// The ledger as it is on the disk now, without waiting for the game's writes; nothing for one that is no file.
    std::string LedgerOnDisk() const {
        const std::filesystem::path path = DataFolder() / "store.json";
        if (!std::filesystem::is_regular_file(path)) return {};
        std::ostringstream bytes;
        bytes << std::ifstream(path).rdbuf();
        return bytes.str();
    }
    /// A tap that only runs frames: the driver's waits for the game's writes too.
    void TapInFrames(std::string_view name) {
        Pointer().Press(FindTarget(name).value().Point);
        RunFrames();
        Pointer().Release();
        RunFrames(3);
    }
    bool IsLedgerUnwritten() {
        return testing::Value(Get<files::FileStore>().FindUnfinished().Names, testing::Contains("store.json"));
    }

    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason reason) override { _failures.push_back(ToString(reason)); }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override {
        _failures.push_back(ToString(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        _reported.push_back(product);
        _ledgersWhenReported.push_back(LedgerOnDisk());
        return PurchaseProcessingResult::Pending;
    }

    std::vector<Product> _reported;
    std::vector<std::string> _ledgersWhenReported;
    std::vector<std::string> _failures;
    std::shared_ptr<std::atomic<bool>> _isHeld = std::make_shared<std::atomic<bool>>(false);
};

// No frame waits for the ledger, however long the folder holds it: a sale is written in the background and reported
// only once the ledger on the disk holds it, so that whatever the game grants comes back until it is confirmed, also
// when a later write of the ledger takes its write's place; and a confirmation is queued the same way.
TEST_F(StoreTest, APurchaseIsReportedOnceTheLedgerHoldsItAndNoFrameWaitsForTheLedger) {
    Connect();
    *_isHeld = true;
    // It holds the writer, so that the second sale's write takes the place of the first's.
    Get<files::FileStore>().WriteInBackground("ahead.json", "held");
    for (const size_t product : {1, 0}) {
        Get<IStore>().InitiatePurchase(Get<IStore>().Products().at(product));
        Until("storeBuyButton");
        TapInFrames("storeBuyButton");
    }
    EXPECT_TRUE(IsLedgerUnwritten());
    EXPECT_THAT(_reported, IsEmpty());
    // Not sold twice while it is written.
    Get<IStore>().InitiatePurchase(Get<IStore>().Products().at(1));
    RunFrames();
    EXPECT_THAT(_failures, ElementsAre("ExistingPurchasePending"));

    *_isHeld = false;
    Engine().FlushFiles();
    EXPECT_THAT(_reported, IsEmpty()) << "reported as the store's answers are, at the start of a frame";
    RunFrames();
    ASSERT_EQ(_reported.size(), 2);
    for (size_t sale = 0; sale < 2; ++sale) {
        EXPECT_THAT(_ledgersWhenReported[sale], HasSubstr(_reported[sale].TransactionId));
    }

    *_isHeld = true;
    for (const Product& product : _reported) {
        Get<IStore>().ConfirmPendingPurchase(product);
    }
    RunFrames(3);
    EXPECT_TRUE(IsLedgerUnwritten());
    *_isHeld = false;
    Kill();
    Restart();
    Connect();
    EXPECT_EQ(_reported.size(), 2);
    Get<IStore>().RestoreTransactions([](bool) {});
    RunFrames();
    ASSERT_EQ(_reported.size(), 3);
    EXPECT_EQ(_reported[2].TransactionId, _reported[0].TransactionId);
}

TEST_F(StoreTest, AnUnconfirmedPurchaseComesBackUntilItIsConfirmed) {
    Connect();
    Buy(0);
    Kill();
    Restart();
    Connect();
    ASSERT_EQ(_reported.size(), 2);
    EXPECT_EQ(_reported[1].TransactionId, _reported[0].TransactionId);

    Get<IStore>().ConfirmPendingPurchase(_reported[1]);
    Kill();
    Restart();
    Connect();
    Buy(0);
    ASSERT_EQ(_reported.size(), 3);
    EXPECT_NE(_reported[2].TransactionId, _reported[0].TransactionId);
}

// A ledger that could not be read is never written over: it is read again before each purchase is written, and the
// purchases of the run join what it holds once it can be read.
TEST_F(StoreTest, ALedgerThatCouldNotBeReadIsNeverWrittenOver) {
    UnreadableFile ledger(DataFolder() / "store.json");
    ASSERT_TRUE(ledger.IsThere());
    ExpectError("store.json");
    Restart();
    Connect();
    Buy(0);
    EXPECT_TRUE(ledger.IsThere());
    ledger.Replace(R"({"Unconfirmed": [{"ProductId": "no_ads", "TransactionId": "bought before"}], "Owned": []})");
    Buy(1);
    Kill();
    const std::string written = ReadFile("store.json");
    EXPECT_THAT(written, HasSubstr("bought before"));
    EXPECT_THAT(written, HasSubstr(_reported.at(0).TransactionId));
    EXPECT_THAT(written, HasSubstr(_reported.at(1).TransactionId));
}

TEST_F(StoreTest, RestoringReportsOnlyWhatWasBoughtForGood) {
    Connect();
    Buy(0);
    Buy(1);
    for (const Product& product : std::exchange(_reported, {})) {
        Get<IStore>().ConfirmPendingPurchase(product);
    }
    Restart();
    Connect();

    std::optional<bool> restored;
    Get<IStore>().RestoreTransactions([&](bool success) { restored = success; });
    EXPECT_FALSE(restored);
    RunFrames();
    EXPECT_EQ(restored, true);
    ASSERT_EQ(_reported.size(), 1);
    EXPECT_EQ(_reported[0].Definition.StoreSpecificId, "no_ads");
}

TEST_F(StoreTest, WhatFailsOrIsCancelledSellsNothingAndBlocksNothing) {
    SetOnline(false);
    Connect();
    SetOnline(true);
    Connect();
    Buy(0, "storeCancelButton");
    SetFailing(Service::Store, true);
    Get<IStore>().InitiatePurchase(Get<IStore>().Products()[0]);
    RunFrames();
    EXPECT_THAT(_failures, ElementsAre("PurchasingUnavailable", "UserCancelled", "PurchasingUnavailable"));
    EXPECT_THAT(_reported, IsEmpty());
    EXPECT_THAT(Targets(), IsEmpty());

    SetFailing(Service::Store, false);
    Get<IStore>().InitiatePurchase(Get<IStore>().Products()[0]);
    Until("storeBuyButton");
    EXPECT_TRUE(Sees("$0.99"));
}

class AdvertTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        const AdMediationEvents events = Get<IAdMediation>().Events();
        Note(events.RewardedAdLoadFailed, "not loaded");
        Note(events.RewardedAdFailedToDisplay, "not displayed");
        Note(events.RewardedAdDisplayed, "displayed");
        Note(events.RewardedAdReceivedReward, "reward");
        Note(events.RewardedAdHidden, "hidden");
        Get<IAdMediation>().InitializeSdk();
    }

    template <class T>
    void Note(const rx::Observable<T>& stream, const std::string& event) {
        stream.Subscribe([this, event] { _events.push_back(event); }).AddTo(_subscriptions);
    }

    void LoadAndShow() {
        Get<IAdMediation>().LoadRewardedAd("unit");
        RunFrames();
        Get<IAdMediation>().ShowRewardedAd("unit", "GemsAd");
        RunFrames();
    }

    std::vector<std::string> _events;
};

TEST_F(AdvertTest, RewardsOnlyAfterItHasRunOnUnscaledTime) {
    Engine().Loop().SetTimeScale(0);
    LoadAndShow();
    Wait(2);
    EXPECT_THAT(_events, ElementsAre("displayed"));
    Wait(2);
    EXPECT_THAT(_events, ElementsAre("displayed", "reward", "hidden"));
    EXPECT_THAT(Targets(), IsEmpty());
    EXPECT_FALSE(Get<IAdMediation>().IsRewardedAdReady("unit"));
}

TEST_F(AdvertTest, GivesNothingWhenClosedEarlyOrFailing) {
    LoadAndShow();
    Tap("advertSkipButton");
    SetFailing(Service::Adverts, true);
    LoadAndShow();
    Wait(4);
    EXPECT_THAT(_events, ElementsAre("displayed", "hidden", "not loaded", "not displayed"));
}

TEST_F(EngineTest, TheSamePlayerSignsInAfterARestartButNotOffline) {
    const auto signIn = [this] {
        auto& service = Get<IGameService>();
        service.Activate(false);
        service.Authenticate(SignInInteractivity::CanPromptOnce, [](SignInStatus) {});
        service.AuthenticateLocalUser([](bool, const std::string&) {});
        RunFrames();
        return service.LocalUserId();
    };
    Start();
    const std::string player = signIn();
    Restart();
    SetOnline(false);
    EXPECT_EQ(signIn(), "");
    SetOnline(true);
    EXPECT_THAT(signIn(), AllOf(Not(IsEmpty()), player));
}

}  // namespace
}  // namespace homeroom::device
