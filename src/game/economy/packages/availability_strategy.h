#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class IComboOfferAvailabilityModel;
class IGameItemCollectionModel;
class IIapPackageCollectionPersistence;
class IIapProductCatalogue;
class INetworkConnectionService;
struct IapPackage;

/// Whether packages other than consumables are on sale yet.
class IIapUnlockModel {
public:
    virtual ~IIapUnlockModel() = default;
    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
};

/// Whether the player has a package, and whether it is on sale.
struct AvailabilityStrategy {
    rx::ReadOnlyProperty<bool> IsOwned{false};
    rx::ReadOnlyProperty<bool> IsAvailable{true};
};

struct IapAvailabilityRulesDeps {
    IIapProductCatalogue& _catalogue;
    IIapPackageCollectionPersistence& _persistence;
    IIapUnlockModel& _unlockModel;
    INetworkConnectionService& _networkConnectionService;
    IGameItemCollectionModel& _gameItemCollectionModel;
    IComboOfferAvailabilityModel& _comboOfferAvailabilityModel;
    IDisposer& _disposer;
};

/// Chooses each store package's strategy by its kind. Nothing is on sale while the device is offline.
class IapAvailabilityRules final : private IapAvailabilityRulesDeps {
public:
    using Deps = IapAvailabilityRulesDeps;
    explicit IapAvailabilityRules(Deps deps) : Deps(deps) {}

    /// Throws `ArgumentOutOfRangeException` for a subscription.
    AvailabilityStrategy CreateStrategy(const IapPackage& package) const;

private:
    AvailabilityStrategy NonConsumable(const IapPackage& package) const;
    AvailabilityStrategy Combo(const IapPackage& package, const rx::Observable<bool>& isWorthOffering) const;
    rx::Observable<bool> IsShopOpen() const;
    rx::Observable<bool> Lacks(int gameItemId) const;
};

}  // namespace homeroom
