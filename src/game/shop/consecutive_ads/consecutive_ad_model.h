#pragma once

#include <optional>

#include "game/shop/ads/ads_config.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

class IAdService;
class IAdsPersistence;
class ICurrencyParticleService;
class IDispatcher;
class IEconomyTransactionPayloadFactory;
class ILocalTimeService;
class ISuperCashPersistence;

/// The day's ladder of gems, which every video climbs, whatever it was watched for.
class IConsecutiveAdModel {
public:
    virtual ~IConsecutiveAdModel() = default;

    virtual rx::ReadOnlyProperty<bool> Claimable() const = 0;
    /// Those that no claim has used up. They are kept over midnight.
    virtual rx::ReadOnlyProperty<int> AdsWatched() const = 0;
    virtual rx::ReadOnlyProperty<bool> AllRewardsClaimed() const = 0;
    /// These two are empty once all rewards are claimed.
    virtual rx::ReadOnlyProperty<std::optional<int>> AdsNeededForNextReward() const = 0;
    virtual rx::ReadOnlyProperty<std::optional<double>> NextRewardAmount() const = 0;
    /// Above 1 while there are videos to spare.
    virtual float ProgressToNextReward() const = 0;

    /// Does nothing unless a tier is claimable.
    virtual void ClaimReward() = 0;
};

struct ConsecutiveAdModelDeps {
    IDisposer& _disposer;
    const AdsConfig& _config;
    IAdsPersistence& _persistence;
    IAdService& _adService;
    ISuperCashPersistence& _superCashPersistence;
    ICurrencyParticleService& _currencyParticleService;
    IEconomyTransactionPayloadFactory& _payloadFactory;
    ILocalTimeService& _localTimeService;
    IDispatcher& _dispatcher;
};

class ConsecutiveAdModel final : public IConsecutiveAdModel, public IInitializable, private ConsecutiveAdModelDeps {
public:
    using Deps = ConsecutiveAdModelDeps;
    explicit ConsecutiveAdModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::ReadOnlyProperty<bool> Claimable() const override { return _claimable; }
    rx::ReadOnlyProperty<int> AdsWatched() const override;
    rx::ReadOnlyProperty<bool> AllRewardsClaimed() const override { return _allRewardsClaimed; }
    rx::ReadOnlyProperty<std::optional<int>> AdsNeededForNextReward() const override { return _adsNeeded; }
    rx::ReadOnlyProperty<std::optional<double>> NextRewardAmount() const override { return _nextRewardAmount; }
    float ProgressToNextReward() const override;

    void ClaimReward() override;

private:
    int ClaimedTiers() const;
    /// The videos that today's claims have used up.
    int PreviousThreshold() const;
    void UpdateNextReward();
    void CountAd();
    void ResetOnNewDay();

    std::vector<ConsecutiveAdRewardItem> _ladder = _config.Ladder();
    rx::Property<bool> _claimable;
    rx::Property<bool> _allRewardsClaimed;
    rx::Property<std::optional<int>> _adsNeeded;
    rx::Property<std::optional<double>> _nextRewardAmount;
};

}  // namespace homeroom
