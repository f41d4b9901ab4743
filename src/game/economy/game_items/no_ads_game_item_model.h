#pragma once

#include "game/economy/game_items/game_item_model.h"

namespace homeroom {

class INoAdsService;

struct NoAdsGameItemModelDeps {
    INoAdsService& _noAdsService;
};

/// While it is owned, every advert's reward is granted without the video.
class NoAdsGameItemModel final : public GameItemModel, private NoAdsGameItemModelDeps {
public:
    using Deps = NoAdsGameItemModelDeps;
    NoAdsGameItemModel(Deps deps, const GameItemPersistence& persistence, IDisposer& disposer);
};

}  // namespace homeroom
