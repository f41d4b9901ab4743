/*
 * Carries out a paid purchase in a fixed order: record ownership, grant the rewards, save, report.
 */
#include "game/economy/packages/iap_package_processor.h"

#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/savegame/savegame_scheduler.h"
#include "game/economy/game_items/game_item_processor_facade.h"
#include "game/economy/packages/iap_package.h"
#include "game/shop/purchases/iap_package_collection_persistence.h"

namespace homeroom {

void IapPackageProcessor::Process(const IapPackage& iapPackage) {
    // Only a non-consumable is marked as owned. The mark is set before `SaveAll`, so that it goes
    // into the same save as the rewards.
    if (iapPackage.ProductType == StoreProductType::NonConsumable) {
        _persistence.IsOwned(iapPackage.IapId).SetValue(true);
    }
    _gameItemProcessorFacade.Process(iapPackage.RewardItems);
    // The store has closed the purchase and will not report it again.
    _savegameScheduler.SaveAll();
    // Comes last, so that an exception here finds the save already requested.
    _reporter.Report(iapPackage);
}

}  // namespace homeroom
