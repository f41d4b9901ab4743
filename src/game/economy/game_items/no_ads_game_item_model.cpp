/*
 * Keeps the advert service in step with ownership of this item: what HasAny() emits is passed on
 * to SetCanSkipAds, for as long as the disposer lives.
 */
#include "game/economy/game_items/no_ads_game_item_model.h"

#include "app/ads/no_ads_service.h"

namespace homeroom {

NoAdsGameItemModel::NoAdsGameItemModel(Deps deps, const GameItemPersistence& persistence, IDisposer& disposer)
    : GameItemModel(persistence, disposer), Deps(deps) {
    HasAny().Subscribe([this](bool isOwned) { _noAdsService.SetCanSkipAds(isOwned); }).AddTo(disposer);
}

}  // namespace homeroom
