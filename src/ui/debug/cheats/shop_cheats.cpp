/*
 * Lets a tester buy packages, force the state of rewarded ads and move the daily rewards. In the
 * shop, a package id is chosen first, and the buy buttons then act on the id chosen at that
 * moment. The two ids are kept in the container, while the ad state and the day are read anew from
 * the game each time.
 */
#include "ui/debug/cheats/shop_cheats.h"

#include "app/ads/ad_service.h"
#include "game/economy/packages/iap_package.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/economy/packages/igp_package_model.h"
#include "game/shop/ad_bubbles/ad_bubble_model.h"
#include "game/shop/daily_rewards/daily_rewards_model.h"
#include "game/shop/daily_rewards/daily_rewards_persistence.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/iap_service.h"
#include "platform/device/ad_mediation.h"

namespace homeroom {

void ShopCheatsContainer::AddOptions(CheatOptions& options) {
    // Starts on an id that the catalogue has, because StoreString relies on finding it.
    _iapId = _catalogue.GetIapPackages().at(0).IapId;
    options.Category("Shop");
    options.Number("IapId", [this] { return _iapId; }, [this](double id) { SelectIap(static_cast<int>(id)); });
    options.Text("StoreString", [this] { return StoreString(); });
    options.Button("BuyIap", [this] { _iapPackages.GetPackage(_iapId).Purchase(); });
    options.Field("IgpId", _igpId);
    options.Button("BuyIgp", [this] { _igpPackages.GetPackage(_igpId).Purchase(); });
    options.Button("RestorePurchases", [this] { _iapService.Restore(); });
}

void ShopCheatsContainer::SelectIap(int id) {
    // Ids may have gaps, so a step must land on a real one. With ids 1, 5 and 9 and 5 chosen, a
    // step up asks for 6 and gets 9. From 9 it asks for 10 and wraps round to 1.
    std::vector<int> ids;
    std::ranges::transform(_catalogue.GetIapPackages(), std::back_inserter(ids), &IapPackage::IapId);
    _iapId = ClampValue(_iapId, id, ids, true);
}

std::string ShopCheatsContainer::StoreString() const {
    // Needs _iapId to be in the catalogue, which AddOptions and SelectIap see to.
    return std::ranges::find(_catalogue.GetIapPackages(), _iapId, &IapPackage::IapId)->IapProductData.StoreString;
}

void AdCheatsContainer::AddOptions(CheatOptions& options) {
    const auto state = _adService.CheatForcedState();
    options.Category("Ads");
    options.Choice<CheatAdServiceState>(
        "RewardedAdServiceState", [state] { return state.Value(); },
        [state](CheatAdServiceState forced) { state.SetValue(forced); });
    options.Button("ShowMediationDebugger", [this] { _mediation.ShowMediationDebugger(); });
    options.Button("ShowAdsBubble", [this] { _cashBubble.ShowBubble(); });
}

void DailyRewardsCheatsContainer::AddOptions(CheatOptions& options) {
    options.Category("Daily Rewards");
    // Reads from the model but writes through the cheat interface. A step down from day 1 writes 1
    // again.
    options.Number(
        "CurrentDay", [this] { return _model.CurrentDay().Value(); },
        [this](double day) { _cheats.SetDay(static_cast<int>(day)); }, {.Min = 1});
    options.Button("ResetTimestamp", [this] { _cheats.SetLastCollectedTimeStampMin(); });
}

}  // namespace homeroom
