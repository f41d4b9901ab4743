/*
 * Registers the store connection, the purchase services and the catalogue in a container.
 * InstallPurchases binds what deals with the store, and InstallPurchasePersistence binds the
 * ownership record on its own, so that the two can go into different containers.
 */
#include "game/shop/purchases/purchases_installer.h"

#include "game/economy/game_items/game_item_data.h"
#include "game/school_day/tables/import_entity_provider.h"
#include "game/shop/purchases/iap_initializer.h"
#include "game/shop/purchases/iap_package_collection_persistence.h"
#include "game/shop/purchases/iap_price_provider.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/purchases/iap_service.h"
#include "game/shop/purchases/purchase_handler.h"
#include "game/shop/purchases/store_controller.h"
#include "game/shop/purchases/store_listener.h"
#include "platform/di/container.h"

namespace homeroom {
namespace {

// The container must be able to resolve GameItemData and DeviceInfo. Bad table content surfaces
// here, as the catalogue's constructor throws on it.
IapProductCatalogue LoadCatalogue(di::Container& container) {
    using ImportEntityProvider::GetEntity;
    return {GetEntity<IapPackagesEntity>(), GetEntity<IapToGameItemsEntity>(), container.Resolve<GameItemData>(),
            container.Resolve<device::DeviceInfo>().Platform};
}

}  // namespace

void InstallPurchases(di::Container& container) {
    container.Bind<StoreListener>();
    // The listener sets the controller through one interface and the services read it through the
    // other, so both must lead to the same object.
    container.Bind<StoreControllerProvider>().As<IStoreControllerProvider, IStoreControllerSetter>();
    container.Bind<IapInitializer>();
    container.Bind<PurchaseHandler>().As<IPurchaseHandler>();
    container.BindValue(LoadCatalogue).As<IIapProductCatalogue>();
    container.Bind<IapPriceProvider>().As<IIapPriceProvider>();
    container.Bind<IapService>().As<IIapService>();
}

void InstallPurchasePersistence(di::Container& container) {
    // Its constructor reads the catalogue and the savegame, so both have to be resolvable from
    // this container.
    container.Bind<IapPackageCollectionPersistence>().As<IIapPackageCollectionPersistence>();
}

}  // namespace homeroom
