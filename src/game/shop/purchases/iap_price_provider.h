/*
 * Declares the price lookup for packages as an interface and an implementation that draws on the
 * store controller and the catalogue.
 */
#pragma once

#include <string>

#include "platform/rx/property.h"

namespace homeroom {

class IIapProductCatalogue;
class IStoreControllerProvider;

class IIapPriceProvider {
public:
    virtual ~IIapPriceProvider() = default;

    /// Whether the store has named its prices.
    virtual rx::ReadOnlyProperty<bool> IsAvailable() const = 0;
    /// A loading text until then.
    virtual std::string GetLocalizedPrice(int iapId) const = 0;
};

// Both are held by reference, so they must outlive the provider.
struct IapPriceProviderDeps {
    IStoreControllerProvider& _controllerProvider;
    IIapProductCatalogue& _catalogue;
};

class IapPriceProvider final : public IIapPriceProvider, private IapPriceProviderDeps {
public:
    using Deps = IapPriceProviderDeps;
    explicit IapPriceProvider(Deps deps) : Deps(deps) {}

    // The controller provider's own property is passed on, so no second flag has to be kept in
    // step.
    rx::ReadOnlyProperty<bool> IsAvailable() const override;
    std::string GetLocalizedPrice(int iapId) const override;
};

}  // namespace homeroom
