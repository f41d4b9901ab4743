/*
 * Follows a purchase from the product tables to its confirmation by the store. The catalogue tests
 * build small tables and check which products each platform sells and which rows are refused. The
 * content test runs the shipped shop and offers through their rules. The queue tests trigger
 * purchases, take the offered head, mark it consumed and confirm it, while a recording store notes
 * what was confirmed.
 */
#include "game/economy/game_items/game_item_data.h"
#include "game/shop/offers/offer_configs.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/iap_service.h"
#include "game/shop/purchases/purchase_handler.h"
#include "game/shop/purchases/store_controller.h"
#include "game/shop/shop/shop_config.h"
#include "game/shop/shop/shop_content_rules.h"
#include "platform/json/content.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using device::RuntimePlatform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

GameItemData GameItems() {
    return GameItemData(json::LoadTable<GameItemsEntity>("tables/GameItems.csv"));
}

// Packages 1 and 2 are the ones with contents here, so a row with id 3 makes the constructor
// throw. The header is added in front, and each row must end with a newline.
IapProductCatalogue CatalogueOf(const std::string& rows, RuntimePlatform platform = RuntimePlatform::Android) {
    return {json::ParseTable<IapPackagesEntity>("IapId,AppleStoreProductType,PlayStoreId,AppleStoreId\n" + rows),
            {{1, 8, 100}, {2, 8, 200}},
            GameItems(),
            platform};
}

TEST(IapCatalogue, EachStoreSellsItsOwnProducts) {
    // UNAVAILABLE in a store's column keeps the package out of that store's catalogue: Android has
    // just package 1 and the iPhone just package 2. Linux is tied to neither store and lists both.
    const std::string rows = "1,Consumable,play.one,UNAVAILABLE\n2,NonConsumable,UNAVAILABLE,apple.two\n";
    EXPECT_THAT(CatalogueOf(rows).GetIapIdsByIapType(IapType::Gems), ElementsAre(1));
    EXPECT_THAT(CatalogueOf(rows, RuntimePlatform::Linux).GetIapIdsByIapType(IapType::Gems), ElementsAre(1, 2));

    const auto apple = CatalogueOf(rows, RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(apple.GetIapProductData(2).StoreString, "apple.two");
    EXPECT_EQ(apple.GetIapProductData(2).ProductType, StoreProductType::NonConsumable);
    EXPECT_THROW(apple.GetIapProductData(1), KeyNotFoundException);
}

TEST(IapCatalogue, RefusesFaultyRows) {
    // The second case has different package ids but the same product id "a" in the Android column,
    // which is the default platform here.
    const std::pair<std::string, std::string> cases[] = {
        {"1,Consumable,a,a\n1,Consumable,b,b\n", "package 1: the id is taken"},
        {"1,Consumable,a,a\n2,Consumable,a,b\n", "package 2: the product id is taken"},
        {"3,Consumable,a,a\n", "package 3: it has no row"},
        {"1,Subscription,a,a\n", "subscriptions"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { CatalogueOf(faulty.first); }, ThrowsMessage<Exception>(HasSubstr(faulty.second)));
    }
}

TEST(ShopContent, EverythingThatIsAdvertisedMustBeReachable) {
    IapProductCatalogue catalogue(json::LoadTable<IapPackagesEntity>("tables/IapPackages.csv"),
                                  json::LoadTable<IapToGameItemsEntity>("tables/IapToGameItems.csv"), GameItems(),
                                  RuntimePlatform::Android);
    const auto shop = json::LoadAsset<ShopConfig>("config/shop.json");
    const auto offers = json::LoadAsset<FullscreenIapPackageOfferConfig>("config/fullscreen_offers.json");
    const auto breaks = [](const char* rule) { return ThrowsMessage<ContentException>(HasSubstr(rule)); };

    // Each line leaves out or spoils one input while the others stay valid where the rule needs
    // them: no shop sections, then no offers, then a bubble for package 2. The expected text shows
    // that the intended rule was the one that failed.
    EXPECT_THAT([&] { ShopContentRules({catalogue, {}, offers, {}}); }, breaks("every boost must be in a section"));
    EXPECT_THAT([&] { ShopContentRules({catalogue, shop, {}, {}}); }, breaks("no adverts needs an offer"));
    EXPECT_THAT([&] { ShopContentRules({catalogue, shop, offers, {{{.IapId = 2}}}}); }, breaks("every bubble"));
}

// Keeps the transaction ids in the order of their confirmation. The other calls do nothing, since
// the fixture hands the store over directly instead of going through initialization.
struct ConfirmingStore final : device::IStore {
    void Initialize(device::IStoreListener&, std::vector<device::ProductDefinition>) override {}
    const std::vector<device::Product>& Products() const override { return Listed; }
    void InitiatePurchase(const device::Product&) override {}
    void ConfirmPendingPurchase(const device::Product& product) override { Confirmed.push_back(product.TransactionId); }
    void RestoreTransactions(std::function<void(bool)>) override {}

    std::vector<device::Product> Listed;
    std::vector<std::string> Confirmed;
};

class PurchaseQueue : public ScopeTest {
protected:
    PurchaseQueue() {
        _container.Bind<StoreControllerProvider>().As<IStoreControllerProvider, IStoreControllerSetter>();
        _container.Bind<PurchaseHandler>().As<IPurchaseHandler>();
        Resolve<IStoreControllerSetter>().SetStoreController(_store);
    }

    ConfirmingStore _store;
};

TEST_F(PurchaseQueue, OffersEachTransactionOnceAndOnlyTheHead) {
    auto& handler = Resolve<IPurchaseHandler>();
    const auto& offered = Record(handler.OnPendingPurchase());
    handler.OnPurchaseCompleted().Subscribe([] { throw Exception("Broken listener"); }).AddTo(_disposer);
    for (const char* transaction : {"first", "second", "first"}) {
        // Triggering just queues the purchase, so nothing is offered until time passes. The
        // repeated "first" is dropped, because that transaction is already waiting.
        handler.TriggerPendingPurchase({.TransactionId = transaction});
    }
    EXPECT_THAT(offered, IsEmpty());

    for (const size_t count : {1, 2}) {
        Wait(0.1);
        // Has to stop the test on failure, as the lines below take the last element of the list.
        ASSERT_EQ(offered.size(), count);
        // A purchase that is not the offered head is refused, and so is the head itself before it
        // is consumed. Neither removes it from the queue, so the third attempt with the same
        // object succeeds.
        handler.ConfirmPendingPurchase(std::make_shared<PendingPurchase>());
        handler.ConfirmPendingPurchase(offered.back());
        offered.back()->Consumed = true;
        handler.ConfirmPendingPurchase(offered.back());
        // The listener throws after each successful confirmation. The error is logged, and the
        // next round shows that the second purchase is still offered.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("does not match"), HasSubstr("not consumed"), HasSubstr("Broken listener")));
    }
    Wait(0.1);
    EXPECT_EQ(offered.size(), 2U);
    EXPECT_THAT(_store.Confirmed, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace homeroom
