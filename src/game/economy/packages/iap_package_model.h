#pragma once

#include <memory>

#include "game/economy/packages/availability_strategy.h"
#include "game/economy/packages/iap_package.h"

namespace homeroom {

class IIapPackageProcessor;
class IIapPriceProvider;
class IIapService;
class IMVPLogger;
struct PendingPurchase;

/// One package that is sold for money.
class IIapPackageModel {
public:
    virtual ~IIapPackageModel() = default;

    virtual int IapId() const = 0;
    virtual StoreProductType ProductType() const = 0;
    virtual const std::vector<RewardItem>& RewardItems() const = 0;
    virtual rx::ReadOnlyProperty<std::string> LocalizedPrice() const = 0;

    virtual rx::ReadOnlyProperty<bool> IsOwned() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsAvailable() const = 0;
    virtual rx::ReadOnlyProperty<bool> CanPurchase() const = 0;

    /// Asks the store, whatever `CanPurchase` says. The rewards come when the store reports the purchase.
    virtual void Purchase() = 0;
    /// After the purchase has been confirmed, and before its rewards are granted.
    virtual rx::Observable<> OnPackagePurchased() const = 0;
};

struct IapPackageModelDeps {
    IIapService& _iapService;
    IIapPriceProvider& _priceProvider;
    IIapPackageProcessor& _packageProcessor;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

class IapPackageModel final : public IIapPackageModel, private IapPackageModelDeps {
public:
    using Deps = IapPackageModelDeps;
    IapPackageModel(Deps deps, IapPackage package, AvailabilityStrategy availability);

    int IapId() const override { return _package.IapId; }
    StoreProductType ProductType() const override { return _package.ProductType; }
    const std::vector<RewardItem>& RewardItems() const override { return _package.RewardItems; }
    rx::ReadOnlyProperty<std::string> LocalizedPrice() const override { return _localizedPrice; }
    rx::ReadOnlyProperty<bool> IsOwned() const override { return _availability.IsOwned; }
    rx::ReadOnlyProperty<bool> IsAvailable() const override { return _availability.IsAvailable; }
    rx::ReadOnlyProperty<bool> CanPurchase() const override { return _canPurchase; }
    void Purchase() override;
    rx::Observable<> OnPackagePurchased() const override { return _packagePurchased; }

private:
    void OnPurchasePending(const std::shared_ptr<PendingPurchase>& pending);

    IapPackage _package;
    AvailabilityStrategy _availability;
    rx::Property<std::string> _localizedPrice;
    rx::ReadOnlyProperty<bool> _canPurchase;
    // A subscriber that throws must not cost the player what they have paid for.
    rx::Subject<> _packagePurchased = rx::Subject<>::Isolating();
};

}  // namespace homeroom
