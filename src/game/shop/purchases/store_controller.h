#pragma once

#include <optional>
#include <string_view>

#include "core/promises/promise.h"
#include "platform/device/store.h"
#include "platform/rx/property.h"

namespace homeroom {

/// The game's side of a store that has been initialised.
class StoreControllerAdapter {
public:
    explicit StoreControllerAdapter(device::IStore& store) : _store(store) {}

    const std::vector<device::Product>& Products() const { return _store.Products(); }
    /// Throws `InvalidOperationException` for a product that the store has not reported.
    const device::Product& GetStoreProduct(std::string_view storeId) const;
    void InitiatePurchase(const device::Product& product) const { _store.InitiatePurchase(product); }
    void ConfirmPurchase(const device::Product& product) const;
    /// Resolves with whether the store has reported again all that was bought for good.
    Promise<bool> Restore() const;

private:
    device::IStore& _store;
};

class IStoreControllerProvider {
public:
    virtual ~IStoreControllerProvider() = default;

    /// Turns true once, and stays so.
    virtual rx::ReadOnlyProperty<bool> HasController() const = 0;
    /// Throws `InvalidOperationException` until then.
    virtual const StoreControllerAdapter& GetController() const = 0;
};

class IStoreControllerSetter {
public:
    virtual ~IStoreControllerSetter() = default;
    virtual void SetStoreController(device::IStore& store) = 0;
};

class StoreControllerProvider final : public IStoreControllerProvider, public IStoreControllerSetter {
public:
    rx::ReadOnlyProperty<bool> HasController() const override { return _hasController; }
    const StoreControllerAdapter& GetController() const override;
    void SetStoreController(device::IStore& store) override;

private:
    std::optional<StoreControllerAdapter> _controller;
    rx::Property<bool> _hasController;
};

}  // namespace homeroom
