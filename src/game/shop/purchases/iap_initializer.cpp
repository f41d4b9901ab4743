/*
 * Initializes the store once there is a connection, and keeps trying until the listener reports
 * success. Each attempt hands the store the full product list from the catalogue.
 */
#include "game/shop/purchases/iap_initializer.h"

#include "app/network/network_connection_service.h"
#include "core/events/dispatcher.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/store_listener.h"

namespace homeroom {
namespace {

constexpr auto RetryInterval = TimeSpan::FromSeconds(5);

}  // namespace

void IapInitializer::Initialize() {
    const auto isConnected = _networkConnectionService.IsConnected();
    IfTrue(isConnected)
        .Take(1)
        .SelectMany([this] { return _dispatcher.EveryUpdate().ThrottleFirst(RetryInterval); })
        .Where([isConnected] { return isConnected.Value(); })
        .TakeWhile([this] { return _listener.InitializationState() != StoreInitializationState::Initialized; })
        .Subscribe([this] { InitializeStore(); })
        .AddTo(_disposer);
}

void IapInitializer::InitializeStore() {
    // An attempt may outlast the retry interval; this keeps the next tick from starting another on
    // top of it.
    if (_listener.InitializationState() == StoreInitializationState::Initializing) return;

    std::vector<device::ProductDefinition> products;
    for (const auto& package : _catalogue.GetIapPackages()) {
        products.push_back({.Id = package.IapProductData.StoreString, .Type = package.IapProductData.ProductType});
    }
    _store.Initialize(_listener, std::move(products));
    _listener.InitializingStore();
}

}  // namespace homeroom
