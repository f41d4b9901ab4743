/*
 * Gives each gem package a model with its fixed data and its reactive purchase state, and gathers
 * the models in a collection that is looked up by id. The fixed data comes from the model's own
 * copy of the package, and the ownership and availability flags from its strategy object. The
 * collection depends on the catalogue for the packages and on a factory for the models.
 */
#pragma once

#include "game/economy/packages/availability_strategy.h"
#include "game/economy/packages/igp_package.h"
#include "game/economy/packages/package_collection.h"
#include "platform/di/deps.h"

namespace homeroom {

class IGameItemProcessorFacade;
class IHardCurrencyModel;
class IIgpTransactionPayloadFactory;
class IgpProductCatalogue;

/// One package that is sold for gems, as often as the player likes.
class IIgpPackageModel {
public:
    virtual ~IIgpPackageModel() = default;

    virtual int IgpId() const = 0;
    virtual StoreProductType ProductType() const = 0;
    virtual const std::vector<RewardItem>& RewardItems() const = 0;
    virtual double Cost() const = 0;

    virtual rx::ReadOnlyProperty<bool> IsOwned() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsAvailable() const = 0;
    virtual rx::ReadOnlyProperty<bool> CanPurchase() const = 0;
    /// Does nothing if the gems do not suffice.
    virtual void Purchase() = 0;
};

struct IgpPackageModelDeps {
    IGameItemProcessorFacade& _gameItemProcessorFacade;
    IHardCurrencyModel& _hardCurrencyModel;
    IIgpTransactionPayloadFactory& _payloadFactory;
    IDisposer& _disposer;
};

// The services sit in the private base as references, so they must outlive the model.
class IgpPackageModel final : public IIgpPackageModel, private IgpPackageModelDeps {
public:
    using Deps = IgpPackageModelDeps;
    IgpPackageModel(Deps deps, IgpPackage package);

    int IgpId() const override { return _package.IgpId; }
    StoreProductType ProductType() const override { return _package.ProductType; }
    // Refers into the model's own package, so the list is valid only as long as the model.
    const std::vector<RewardItem>& RewardItems() const override { return _package.RewardItems; }
    double Cost() const override { return _package.Cost; }
    rx::ReadOnlyProperty<bool> IsOwned() const override { return _availability.IsOwned; }
    rx::ReadOnlyProperty<bool> IsAvailable() const override { return _availability.IsAvailable; }
    rx::ReadOnlyProperty<bool> CanPurchase() const override { return _canPurchase; }
    void Purchase() override;

private:
    // These three are initialised in this order, after the services in the base, so a later one
    // may be built from an earlier one but not the reverse.
    IgpPackage _package;
    AvailabilityStrategy _availability;
    rx::ReadOnlyProperty<bool> _canPurchase;
};

// Adds no members; it gives the container a named interface to bind.
class IIgpPackageCollectionModel : public PackageCollection<IIgpPackageModel> {};

struct IgpPackageCollectionModelDeps {
    const IgpProductCatalogue& _catalogue;
    di::Factory<IgpPackageModel, IgpPackage> _modelFactory;
};

class IgpPackageCollectionModel final : public IIgpPackageCollectionModel, private IgpPackageCollectionModelDeps {
public:
    using Deps = IgpPackageCollectionModelDeps;
    explicit IgpPackageCollectionModel(Deps deps);
};

}  // namespace homeroom
