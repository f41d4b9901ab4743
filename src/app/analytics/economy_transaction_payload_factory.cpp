/*
 * Builds the payloads that describe gems and goods changing hands; only the reporter at the end
 * sends one. A payload lists what the player received, what was spent, the source and an optional
 * context. Purchases with gems go through `Bought` and gem rewards through `Earned`, while the two
 * package methods fill in the lists themselves. Details can sit at two levels: an item's context
 * describes that item, and the payload's context describes the whole transaction.
 */
#include "app/analytics/economy_transaction_payload_factory.h"

#include "app/analytics/analytics_bus.h"
#include "app/analytics/payload_context.h"
#include "extensions/dictionary_extensions.h"
#include "game/areas/decorations/decoration_type.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/economy/instant_cash/instant_cash_model.h"
#include "game/economy/packages/igp_product_catalogue.h"

namespace homeroom {
namespace {

using payload_context::Entry;

bool IsGems(const RewardItem& item) {
    return item.GameItemType == GameItemType::Gems;
}

TransactionData Gems(double amount) {
    return {amount, ToString(AnalyticsKeys::PremiumCurrency)};
}

// The context given here belongs to the item. For details of the whole transaction, use the
// context of `Bought` or `Earned`.
TransactionData One(AnalyticsKeys type, std::optional<PayloadContext> context = {}) {
    return {1, ToString(type), std::move(context)};
}

// Gems are sent as "PremiumCurrency", as in every other payload here, and not under the name of
// their item type. Other items keep their type's name.
TransactionData ItemData(const RewardItem& item) {
    return IsGems(item) ? Gems(item.Amount) : TransactionData{item.Amount, ToString(item.GameItemType)};
}

// A thing bought for gems. A premium teacher for 50 gives 1 "PremiumTeacher" received, 50
// "PremiumCurrency" spent and the source "HiredPremiumTeacher".
EconomyTransactionPayload Bought(TransactionData thing, double cost, AnalyticsKeys source,
                                 std::optional<PayloadContext> context = {}) {
    return {{std::move(thing)}, {Gems(cost)}, ToString(source), std::move(context)};
}

// The list of what was spent stays empty, because the gems are a reward.
EconomyTransactionPayload Earned(double gems, AnalyticsKeys source, std::optional<PayloadContext> context = {}) {
    return {{Gems(gems)}, {}, ToString(source), std::move(context)};
}

}  // namespace

EconomyTransactionPayload EconomyTransactionPayloadFactory::PremiumTeacherHired(
    double cost, StudentStatKind knowledgeOfTheDay) const {
    // The teacher's id is always sent as "Random"; the knowledge of the day and the teacher room
    // describe the transaction.
    return Bought(One(AnalyticsKeys::PremiumTeacher, PayloadContext{Entry("PremiumTeacherId", "Random")}), cost,
                  AnalyticsKeys::HiredPremiumTeacher,
                  WithArea({Entry("KnowledgeOfTheDay", knowledgeOfTheDay)}, _areasModel->TeacherRoomId()));
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::PremiumFacilityStaffHired(double cost, Guid guid) const {
    // The guid only selects the branch and is not sent. One that is not a janitor's is reported as
    // a cook, so callers must pass the guid of one or the other.
    if (_facilitiesConfig->IsJanitor(guid)) {
        const AreaId hallway = _areasModel->HallwayId();
        // Built from the hallway's id and a fixed ending: a hallway "H" gives "H-Janitor3". The
        // cook's id below is made the same way from the cafeteria.
        const PayloadContext janitor{Entry("PremiumJanitorId", hallway.ToString() + "-Janitor3")};
        return Bought(One(AnalyticsKeys::PremiumJanitor, janitor), cost, AnalyticsKeys::HiredPremiumJanitor,
                      WithArea({}, hallway));
    }
    const AreaId cafeteria = _areasModel->CafeteriaId();
    const PayloadContext cook{Entry("PremiumCookId", cafeteria.ToString() + "-Cook5")};
    return Bought(One(AnalyticsKeys::PremiumCook, cook), cost, AnalyticsKeys::HiredPremiumCook,
                  WithArea({}, cafeteria));
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::SkipAllBuildTime(double cost, AreaId areaId,
                                                                             double secondsRemaining) const {
    const PayloadContext skipped{
        Entry("SecondsRemaining", text::Format(text::CurrentCulture(), "{0}", secondsRemaining))};
    // The same key names both the item and the source, as the skipped time is itself the thing
    // bought.
    return Bought(One(AnalyticsKeys::BuildTimeTotallySkipped), cost, AnalyticsKeys::BuildTimeTotallySkipped,
                  WithArea(skipped, areaId));
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::PremiumItemBought(double cost, AreaItemId itemId,
                                                                              int level) const {
    // `ItemName` carries the localisation key, so it does not depend on the player's language.
    const PayloadContext item{Entry(AnalyticsKeys::ItemId, itemId.ItemId),
                              Entry(AnalyticsKeys::ItemName, _itemData->GetNameLocaKey(itemId, level)),
                              Entry(AnalyticsKeys::Level, level)};
    // The area goes into the item's context here, unlike in the hiring payloads, which put it on
    // the transaction.
    return Bought(One(AnalyticsKeys::PremiumItem, WithArea(item, itemId.AreaId)), cost,
                  AnalyticsKeys::BoughtPremiumItem);
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::PremiumAreaDecorationBought(double cost,
                                                                                        uint32_t decorationId,
                                                                                        DecorationType type,
                                                                                        int level) const {
    const PayloadContext decoration{Entry("DecorationId", decorationId), Entry("DecorationType", type),
                                    Entry(AnalyticsKeys::Level, level)};
    // Shares the item type "PremiumItem" with bought area items; the source tells the two apart.
    return Bought(One(AnalyticsKeys::PremiumItem, decoration), cost, AnalyticsKeys::BoughtPremiumAreaDecoration);
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::GemsEarnedByWatchingInstantGemsAd(
    double gemsAcquired) const {
    return Earned(gemsAcquired, AnalyticsKeys::InstantGemsAd);
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::GemsEarnedByConsecutiveAds(double gemsAcquired) const {
    return Earned(gemsAcquired, AnalyticsKeys::ConsecutiveAdsRewards);
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::GemsEarnedByMissions(double gemsAcquired, int id) const {
    return Earned(gemsAcquired, AnalyticsKeys::MissionReward, PayloadContext{Entry("MissionId", id)});
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::GemsEarnedByDailyRewards(double amount, int day) const {
    return Earned(amount, AnalyticsKeys::DailyReward, PayloadContext{Entry(AnalyticsKeys::Day, day)});
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::IapBought(const IapPackage& packageAcquired) const {
    std::vector<TransactionData> received;
    for (const RewardItem& item : packageAcquired.RewardItems) {
        // Only gems are listed. A package with 100 gems and another item reports just the 100
        // gems, and two gem items give two entries, not a sum.
        if (IsGems(item)) received.push_back(ItemData(item));
    }
    const auto& product = packageAcquired.IapProductData;
    // Nothing is listed as spent, since the package is not paid for with gems.
    return {received,
            {},
            ToString(AnalyticsKeys::BuyIap),
            WithSchool({Entry("IapId", packageAcquired.IapId), Entry("IapName", product.StoreString),
                        Entry("IapType", product.ProductType), Entry("ProductType", packageAcquired.ProductType)})};
}

EconomyTransactionPayload EconomyTransactionPayloadFactory::IgpBought(const IgpPackage& packageAcquired) const {
    const auto& items = packageAcquired.RewardItems;
    // Unlike in `IapBought`, every item of the package gets an entry.
    std::vector<TransactionData> received;
    for (const RewardItem& item : items) {
        // The reports describe all of a package's instant cash by its first item.
        received.push_back(item.GameItemType == GameItemType::InstantCash ? SoftCurrency(items.front())
                                                                          : ItemData(item));
    }
    // May be null for an id that the catalogue does not have. The purchase is still reported, with
    // "Empty" for both names.
    const IgpPackagesEntity* row = _igpCatalogue->FindRow(packageAcquired.IgpId);
    return {received,
            {Gems(packageAcquired.Cost)},
            ToString(AnalyticsKeys::BuyIgp),
            WithSchool({Entry("IgpId", packageAcquired.IgpId), Entry("IgpName", row ? row->IgpName : "Empty"),
                        Entry("TypeName", row ? row->TypeName : "Empty"),
                        Entry("ProductType", packageAcquired.ProductType)})};
}

// Adds the area's entries to those of the caller. With `{}` as the context, the area's entries are
// all that is sent.
PayloadContext EconomyTransactionPayloadFactory::WithArea(PayloadContext context, AreaId area) const {
    return AddRangeOverwrite(std::move(context), payload_context::Area(area, _areas, _progressModel));
}

PayloadContext EconomyTransactionPayloadFactory::WithSchool(PayloadContext context) const {
    return AddRangeOverwrite(std::move(context), payload_context::School(_progressModel));
}

TransactionData EconomyTransactionPayloadFactory::SoftCurrency(const RewardItem& instantCash) const {
    // The amount comes from the instant cash model for the item's subtype; the item's own `Amount`
    // is not used.
    return {
        _instantCashModel->GetCashAmount(instantCash.SubType), ToString(AnalyticsKeys::SoftCurrency),
        PayloadContext{Entry("CurrencyType", "Cash"), Entry("SubType", instantCash.SubType),
                       Entry("GameItemId", instantCash.GameItemId), Entry("GameItemType", instantCash.GameItemType)}};
}

void IapPackageProcessorReporter::Report(const IapPackage& iapPackage) {
    // A package without gems is not reported at all, so payloads sent from here have at least one
    // item received.
    if (std::ranges::any_of(iapPackage.RewardItems, IsGems)) {
        _analyticsBus.Publish(_payloadFactory.IapBought(iapPackage));
    }
}

}  // namespace homeroom
