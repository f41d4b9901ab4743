#include "game/shop/shop/shop_installer.h"

#include "game/shop/shop/shop_model.h"
#include "game/shop/shop/shop_unlock_model.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallShop(di::Container& container) {
    container.Bind<ShopUnlockModel>().As<IShopUnlockModel>();
    container.Bind<ShopModel>().As<IShopModel>();
}

}  // namespace homeroom
