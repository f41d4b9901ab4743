/*
 * Counts closed rewarded videos and opens the no-adverts offer when the configured number is
 * reached. The count is kept in the savegame.
 */
#include "game/shop/offers/no_ads_offer_trigger_model.h"

#include "core/logging/logger.h"
#include "game/economy/game_items/game_item_collection_model.h"
#include "game/shop/ads/ads_config.h"
#include "game/shop/ads/ads_savegame.h"
#include "game/shop/ads/rewarded_video_adapter.h"
#include "game/shop/offers/fullscreen_iap_package_model.h"
#include "game/shop/purchases/iap_product_catalogue.h"

namespace homeroom {

void NoAdsOfferTriggerModel::Initialize() {
    // Without the item or a package to sell, an error is logged and nothing is subscribed, so no
    // videos are counted.
    if (_gameItemCollectionModel.OfType(GameItemType::NoAds).empty()) {
        return _logger.Error("Couldn't find NoAdsGameItem!");
    }
    const auto iapIds = _catalogue.GetIapIdsByIapType(IapType::NoAds);
    if (iapIds.empty()) return _logger.Error("Couldn't find NoAds Iap package!");

    _rewardedVideoAdapter.VideoClosed()
        .Subscribe([this, iapId = iapIds.front()] { OnVideoClosed(iapId); })
        .AddTo(_disposer);
}

void NoAdsOfferTriggerModel::OnVideoClosed(int noAdsIapId) {
    // With an amount of 3, the first two videos raise the count to 1 and 2. The third finds 2 < 2
    // false, resets the count and opens the offer. An amount of 1 offers after each video.
    if (_savegame.WatchedVideosCount < _config.AmountOfVideosToShowOffer - 1) {
        ++_savegame.WatchedVideosCount;
        return;
    }
    _savegame.WatchedVideosCount = 0;
    _fullscreenIapPackageModel.OpenFor(noAdsIapId);
}

}  // namespace homeroom
