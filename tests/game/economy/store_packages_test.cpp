/*
 * Checks how store packages are sold, confirmed and granted, and when they are on sale. One
 * object, Surroundings, stands in for the shop, the network, the savegame and the other services
 * that the real package models depend on. Purchase() reaches its BuyIap(), which announces a
 * pending purchase at once, and the models answer by calling back into it. Those calls are noted
 * in Steps, so the tests can compare their order.
 */
#include <map>

#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/network/network_connection_service.h"
#include "app/savegame/savegame_scheduler.h"
#include "game/economy/game_items/game_item_processor_facade.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/economy/packages/packages_installer.h"
#include "game/shop/combo_offers/combo_offer_availability_model.h"
#include "game/shop/purchases/iap_package_collection_persistence.h"
#include "game/shop/purchases/iap_price_provider.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/iap_service.h"
#include "support/economy_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr RewardItem NoAdsReward{1, 1, GameItemType::NoAds};
constexpr RewardItem GemsReward{8, 80, GameItemType::Gems};

/// Everything around the packages. It sells one of each kind, numbered as the kind is, and notes what it is told.
struct Surroundings final : IIapService,
                            IIapPriceProvider,
                            IIapProductCatalogue,
                            IIapPackageCollectionPersistence,
                            IIapUnlockModel,
                            IComboOfferAvailabilityModel,
                            INetworkConnectionService,
                            IGameItemProcessorFacade,
                            IIapPackageProcessorReporter,
                            ISavegameScheduler {
    // The numeric value of the kind serves as both package id and store id, so Package() can look
    // one up by its type. Gems are consumable and can be bought repeatedly; all other kinds can be
    // owned once.
    Surroundings() {
        for (const IapType type : enums::Values<IapType>()) {
            const bool isGems = type == IapType::Gems;
            const auto kind = isGems ? StoreProductType::Consumable : StoreProductType::NonConsumable;
            Packages.push_back(
                {int(type), kind, {isGems ? GemsReward : NoAdsReward}, {.StoreString = std::to_string(int(type))}});
        }
    }

    // Acts as a shop that accepts at once: the pending purchase is emitted inside this call and
    // carries the store id by which its package is found. It does not ask whether the package is
    // already owned.
    void BuyIap(int iapId) override {
        const auto pending = std::make_shared<PendingPurchase>();
        pending->Product.Definition.StoreSpecificId = std::to_string(iapId);
        Pending.OnNext(pending);
    }
    void ConfirmIap(const std::shared_ptr<PendingPurchase>&) override { Steps.push_back("confirm"); }
    void Process(const RewardItem&) override { Steps.push_back("grant"); }
    void SaveAll() override { Steps.push_back("save"); }
    void Report(const IapPackage&) override { Steps.push_back("report"); }

    rx::Observable<std::shared_ptr<PendingPurchase>> OnProductPurchasePending() const override { return Pending; }
    const std::vector<IapPackage>& GetIapPackages() const override { return Packages; }
    IapType GetIapType(int iapId) const override { return IapType(iapId); }
    // Asking for an unknown id adds an entry for it to Owned, which is why that map is mutable.
    rx::Property<bool> IsOwned(int iapId) const override { return Owned[iapId]; }
    rx::ReadOnlyProperty<bool> IsUnlocked() const override { return Unlocked; }
    rx::ReadOnlyProperty<bool> IsConnected() const override { return Connected; }
    rx::ReadOnlyProperty<bool> ObserveAvailabilityByIapId(int) const override { return rx::ReadOnlyProperty(true); }

    // From here on the overrides merely complete the interfaces. They do nothing or return a
    // default value, and no test relies on them.
    void Restore() override {}
    rx::ReadOnlyProperty<bool> IsInitialized() const override { return {}; }
    rx::ReadOnlyProperty<bool> PurchaseInProgress() const override { return {}; }
    rx::Observable<device::Product> OnProductPurchaseCompleted() const override { return {}; }
    rx::ReadOnlyProperty<bool> IsAvailable() const override { return {}; }
    std::string GetLocalizedPrice(int) const override { return {}; }
    rx::ReadOnlyProperty<device::ReachabilityState> NetworkState() const override { return {}; }
    rx::Observable<> OnBeforeSaving() const override { return {}; }
    rx::Observable<> OnBeforeTimedSaving() const override { return {}; }
    rx::Observable<> OnBeforeFinalSaving() const override { return {}; }
    void Suspend() override {}
    void Resume() override {}
    void ResumeWithoutSaving() override {}

    std::vector<IapPackage> Packages;
    std::vector<std::string> Steps;
    rx::Subject<std::shared_ptr<PendingPurchase>> Pending;
    mutable std::map<int, rx::Property<bool>> Owned;
    // Both start as true, so packages can be bought unless a test closes the shop or cuts the
    // connection.
    rx::Property<bool> Unlocked{true};
    rx::Property<bool> Connected{true};
};

class StorePackages : public EconomyTest {
protected:
    StorePackages() {
        // The base fixture comes with a processor of its own. It has to go before _around is bound
        // to the same interface, or rewards would not be noted as steps.
        _container.Unbind<IGameItemProcessorFacade>();
        _container.BindInstance(_around)
            .As<IIapService, IIapPriceProvider, IIapProductCatalogue, IIapPackageCollectionPersistence, IIapUnlockModel,
                IComboOfferAvailabilityModel, INetworkConnectionService, IGameItemProcessorFacade,
                IIapPackageProcessorReporter, ISavegameScheduler>();
        InstallStorePackages(_container);
    }

    IIapPackageCollectionModel& Packages() { return Resolve<IIapPackageCollectionModel>(); }
    IIapPackageModel& Package(IapType type) { return Packages().GetPackage(int(type)); }
    bool IsOnSale(IapType type) { return Package(type).CanPurchase().Value(); }

    Surroundings _around;
};

TEST_F(StorePackages, PaidRewardIsGrantedAndSavedEvenIfAListenerFails) {
    // The listener is called after the confirmation but before the grant, so an exception that
    // escaped here would cost the player a reward already paid for. It is expected among the
    // logged errors instead, with the remaining steps carried out.
    const auto fail = [this] {
        _around.Steps.push_back("announce");
        throw Exception("Broken listener");
    };
    Packages().OnPurchaseComplete().Subscribe(fail).AddTo(_disposer);
    Package(IapType::Gems).Purchase();

    EXPECT_THAT(_around.Steps, ElementsAre("confirm", "announce", "grant", "save", "report"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken listener")));
    EXPECT_TRUE(IsOnSale(IapType::Gems));
}

TEST_F(StorePackages, WhatIsOwnedIsConfirmedAgainButNotGrantedAgain) {
    Package(IapType::NoAds).Purchase();
    // The fake shop reports this purchase as pending too. It must be confirmed like the first, but
    // ownership keeps the reward from being granted, saved and reported a second time.
    Package(IapType::NoAds).Purchase();
    EXPECT_THAT(_around.Steps, ElementsAre("confirm", "grant", "save", "report", "confirm"));
    EXPECT_FALSE(IsOnSale(IapType::NoAds));
}

TEST_F(StorePackages, AvailabilityFollowsTheShopTheNetworkAndTheItemsHeld) {
    // Closing the shop takes the lasting packages off sale and leaves gems available, whereas
    // losing the connection below stops them all.
    _around.Unlocked.SetValue(false);
    EXPECT_TRUE(IsOnSale(IapType::Gems));
    EXPECT_FALSE(IsOnSale(IapType::NoAds) || IsOnSale(IapType::ComboOffer));
    _around.Unlocked.SetValue(true);
    _around.Connected.SetValue(false);
    EXPECT_FALSE(IsOnSale(IapType::Gems) || IsOnSale(IapType::NoAds) || IsOnSale(IapType::ComboOffer));
    _around.Connected.SetValue(true);

    // Combo offers also depend on items held, whatever way they were obtained. Item 7 is enough to
    // withdraw ComboOffer1; ComboOffer2 stays until item 6 is held as well.
    Item(7).AddAmount(1);
    EXPECT_FALSE(IsOnSale(IapType::ComboOffer1));
    EXPECT_TRUE(IsOnSale(IapType::ComboOffer2));
    Item(6).AddAmount(1);
    EXPECT_FALSE(IsOnSale(IapType::ComboOffer2));

    EXPECT_TRUE(IsOnSale(IapType::NoAds));
    // No purchase took place in this test: holding the item that the package grants is enough to
    // make it count as owned.
    Item(NoAdsReward.GameItemId).AddAmount(1);
    EXPECT_TRUE(Package(IapType::NoAds).IsOwned().Value());
}

}  // namespace
}  // namespace homeroom
