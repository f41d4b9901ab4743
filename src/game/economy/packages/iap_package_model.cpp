/*
 * Stands between one package and the store: it asks for the purchase, recognises its own among all
 * that the store reports, and hands it on to be granted.
 */
#include "game/economy/packages/iap_package_model.h"

#include "core/logging/logger.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/packages/iap_package_processor.h"
#include "game/shop/purchases/iap_price_provider.h"
#include "game/shop/purchases/iap_service.h"

namespace homeroom {

// Members are initialised in the order the header declares them. `_package` has to come before the
// price, which needs its id, and `_availability` before `_canPurchase`, which reads it.
IapPackageModel::IapPackageModel(Deps deps, IapPackage package, AvailabilityStrategy availability)
    : Deps(deps),
      _package(std::move(package)),
      _availability(std::move(availability)),
      _localizedPrice(_priceProvider.GetLocalizedPrice(IapId())),
      _canPurchase(CombineUsingAnd(Negate(IsOwned()), IsAvailable()).ToReadOnlyProperty(_disposer)) {
    // The price read during construction may predate the store's answer, so it is read again once
    // both services are ready.
    IfTrue(CombineUsingAnd(_iapService.IsInitialized(), _priceProvider.IsAvailable()))
        .Subscribe([this] { _localizedPrice.SetValue(_priceProvider.GetLocalizedPrice(IapId())); })
        .AddTo(_disposer);
    _iapService.OnProductPurchasePending()
        .Subscribe([this](const std::shared_ptr<PendingPurchase>& pending) { OnPurchasePending(pending); })
        .AddTo(_disposer);
}

void IapPackageModel::Purchase() {
    _iapService.BuyIap(IapId());
}

void IapPackageModel::OnPurchasePending(const std::shared_ptr<PendingPurchase>& pending) {
    // Every model hears of every purchase, so the store's product id decides whose it is.
    if (pending->Consumed || pending->Product.Definition.StoreSpecificId != _package.IapProductData.StoreString) return;

    // Consumables pass this test, since owning is not recorded for them.
    if (ProductType() == StoreProductType::NonConsumable && IsOwned().Value()) {
        _logger.Warning("[IAP] Dropped processing of already owned non-consumable: {0}", IapId());
        _iapService.ConfirmIap(pending);
        return;
    }
    _iapService.ConfirmIap(pending);
    _packagePurchased.OnNext();
    _packageProcessor.Process(_package);
}

}  // namespace homeroom
