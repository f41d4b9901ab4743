/*
 * Gives a live answer, by IAP ID, to whether a combo offer is available. Callers hold the
 * interface, while the class fills its map in the constructor and only reads from it afterwards.
 */
#pragma once

#include "platform/base/ordered_map.h"
#include "platform/rx/property.h"

namespace homeroom {

class IGameItemPersistencePool;
class IIapProductCatalogue;
class IMVPLogger;
struct IapPackage;
struct ShopPackagesConfig;

class IComboOfferAvailabilityModel {
public:
    virtual ~IComboOfferAvailabilityModel() = default;

    /// Whether the player still lacks enough of the offer's items for it to be worth offering.
    virtual rx::ReadOnlyProperty<bool> ObserveAvailabilityByIapId(int iapId) const = 0;
};

struct ComboOfferAvailabilityModelDeps {
    IIapProductCatalogue& _catalogue;
    const ShopPackagesConfig& _shopPackagesConfig;
    IGameItemPersistencePool& _gameItemPersistencePool;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

// The dependencies are a base class, so they are set before the map and the constructor body can
// use them.
class ComboOfferAvailabilityModel final : public IComboOfferAvailabilityModel, private ComboOfferAvailabilityModelDeps {
public:
    using Deps = ComboOfferAvailabilityModelDeps;
    explicit ComboOfferAvailabilityModel(Deps deps);

    // Meant for the IDs of combo offers in the catalogue, since no others are entered.
    rx::ReadOnlyProperty<bool> ObserveAvailabilityByIapId(int iapId) const override {
        return _availabilityByIapId.at(iapId);
    }

private:
    rx::ReadOnlyProperty<bool> CreateAvailability(const IapPackage& package) const;

    OrderedMap<int, rx::ReadOnlyProperty<bool>> _availabilityByIapId;
};

}  // namespace homeroom
