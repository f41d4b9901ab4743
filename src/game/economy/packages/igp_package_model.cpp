/*
 * Sells packages for gems: a purchase takes the cost and then grants the rewards, with no store
 * involved.
 */
#include "game/economy/packages/igp_package_model.h"

#include "app/analytics/economy_transaction_payload_factory.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/economy/game_items/game_item_processor_facade.h"
#include "game/economy/packages/igp_product_catalogue.h"

namespace homeroom {

// The cost is read once, and the exact amount is enough: at a cost of 50, 50 gems will do and 49
// will not.
IgpPackageModel::IgpPackageModel(Deps deps, IgpPackage package)
    : Deps(deps),
      _package(std::move(package)),
      _canPurchase(_hardCurrencyModel.Amount()
                       .Select([cost = Cost()](double gems) { return cost <= gems; })
                       .ToReadOnlyProperty(_disposer)) {}

void IgpPackageModel::Purchase() {
    // The deduction itself decides, not `_canPurchase`; if it fails, nothing is granted.
    if (_hardCurrencyModel.TryDeduct(Cost(), _payloadFactory.IgpBought(_package))) {
        _gameItemProcessorFacade.Process(RewardItems());
    }
}

IgpPackageCollectionModel::IgpPackageCollectionModel(Deps deps) : Deps(deps) {
    for (const auto& package : _catalogue.GetIgpPackages()) {
        Add(package.IgpId, _modelFactory.Create(package));
    }
}

}  // namespace homeroom
