#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IFullscreenIapPackageModel;
class IGameItemCollectionModel;
class IIapProductCatalogue;
class IMVPLogger;
class IRewardedVideoAdapter;
struct AdsConfig;
struct NoAdsOfferTriggerSavegame;

struct NoAdsOfferTriggerModelDeps {
    IDisposer& _disposer;
    IRewardedVideoAdapter& _rewardedVideoAdapter;
    const AdsConfig& _config;
    NoAdsOfferTriggerSavegame& _savegame;
    IGameItemCollectionModel& _gameItemCollectionModel;
    IIapProductCatalogue& _catalogue;
    IFullscreenIapPackageModel& _fullscreenIapPackageModel;
    IMVPLogger& _logger;
};

/// Offers the no-adverts package after every so many videos. Its owner sees no videos, and so no offer.
class NoAdsOfferTriggerModel final : public IInitializable, private NoAdsOfferTriggerModelDeps {
public:
    using Deps = NoAdsOfferTriggerModelDeps;
    explicit NoAdsOfferTriggerModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void OnVideoClosed(int noAdsIapId);
};

}  // namespace homeroom
