#pragma once

#include <cstdint>
#include <map>

#include "platform/di/deps.h"
#include "platform/json/fields.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IBoostPersistence;
class IEngineAnalytics;
class ISuperCashPersistence;
struct BoostSavegame;

/// A timed boost for gems.
struct BoostsPackageData {
    std::string Name;
    int BoostId = 0;
    int SuperCashCost = 0;
    int Multiplier = 1;
    int64_t Seconds = 0;
    std::string Sprite;
    JSON_FIELDS(Name, BoostId, SuperCashCost, Multiplier, Seconds, Sprite);
};

struct BoostsBundlesConfig {
    std::vector<BoostsPackageData> Bundles;
    JSON_FIELDS(Bundles);

    /// No bundle, nor the debug console, grants a larger factor: one far past it would run the cash to infinity.
    static constexpr double LargestFactor = 1000;

    void Validate() const;
    /// Whether a boost bought once may stand in a savegame: a factor above 0 and no larger than any boost grants, and a
    /// length of no less than 0. Its factor need not be a bundle's of today, for bundles may change after a purchase.
    static bool CanGrant(const BoostSavegame& boost);
};

class BoostTriggers {
public:
    rx::Observable<BoostsPackageData> BoostPurchased() const { return _boostPurchased; }
    void EmitBoostPurchasedEvent(const BoostsPackageData& data) { _boostPurchased.OnNext(data); }

private:
    rx::Subject<BoostsPackageData> _boostPurchased;
};

struct BoostsBundleModelDeps {
    IBoostPersistence& _boostPersistence;
    ISuperCashPersistence& _superCashPersistence;
    IEngineAnalytics& _engineAnalytics;
    BoostTriggers& _boostTriggers;
};

class BoostsBundleModel final : private BoostsBundleModelDeps {
public:
    using Deps = BoostsBundleModelDeps;
    BoostsBundleModel(Deps deps, BoostsPackageData bundle) : Deps(deps), _bundle(std::move(bundle)) {}

    const BoostsPackageData& Bundle() const { return _bundle; }
    bool CanBuy() const;
    /// Callers ask `CanBuy` first.
    void Purchase();

private:
    BoostsPackageData _bundle;
};

struct BoostsBundlePoolDeps {
    const BoostsBundlesConfig& _config;
    di::Factory<BoostsBundleModel, BoostsPackageData> _modelFactory;
};

/// The bundles by id. No screen offers them to the player.
class BoostsBundlePool final {
public:
    using Deps = BoostsBundlePoolDeps;
    explicit BoostsBundlePool(Deps deps);

    const std::map<int, std::shared_ptr<BoostsBundleModel>>& BoostsBundleModels() const { return _models; }

private:
    std::map<int, std::shared_ptr<BoostsBundleModel>> _models;
};

}  // namespace homeroom
