/*
 * Tells the container which class stands behind each package interface, for gem packages and store
 * packages separately.
 */
#include "game/economy/packages/packages_installer.h"

#include "game/economy/packages/iap_package_collection_model.h"
#include "game/economy/packages/iap_package_processor.h"
#include "game/economy/packages/igp_package_model.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallGemPackages(di::Container& container) {
    container.Bind<IgpPackageCollectionModel>().As<IIgpPackageCollectionModel>();
}

void InstallStorePackages(di::Container& container) {
    container.Bind<IapPackageProcessor>().As<IIapPackageProcessor>();
    container.Bind<IapAvailabilityRules>();
    // NonLazy has the container create this collection without waiting for a request, unlike the
    // gem collection above.
    container.Bind<IapPackageCollectionModel>().As<IIapPackageCollectionModel>().NonLazy();
}

}  // namespace homeroom
