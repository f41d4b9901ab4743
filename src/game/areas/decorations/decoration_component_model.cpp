/*
 * Sells one covering, priced and typed by its config entry. The constructor joins the owned flag
 * with the balance of the currency the entry asks for, and Buy spends that currency and then sets
 * the flag.
 */
#include "game/areas/decorations/decoration_component_model.h"

#include "app/analytics/economy_transaction_payload_factory.h"
#include "core/logging/guard.h"
#include "game/areas/decorations/decoration_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"

namespace homeroom {
namespace {

const DecorationDto& EntryOf(const DecorationsConfig& config, DecorationComponentId id) {
    // Points into the config itself, so the config must outlive the model.
    if (const DecorationDto* entry = config.Find(id)) return *entry;
    throw ArgumentOutOfRangeException(text::Format("Decoration Component Id {0} not in config", id));
}

}  // namespace

// A covering that costs 0 gets a property of its own that is already true, so persistence is not
// asked for it.
DecorationComponentModel::DecorationComponentModel(Deps deps, DecorationComponentId id, IDisposer& disposer)
    : Deps(deps),
      _entry(EntryOf(_config, id)),
      _isBought(_entry.Cost == 0 ? rx::Property(true) : _persistence.UnlockedComponentById(id)) {
    const auto balance = IsPremium() ? _superCashPersistence.SuperCash() : _cashPersistence.Cash();
    // A balance equal to the price is enough: at a price of 50, 50 buys and 49 does not.
    _canBuy = rx::CombineLatest(_isBought, balance)
                  .Select([this](bool isBought, double amount) { return !isBought && amount >= Price(); })
                  .ToReadOnlyProperty(disposer);
}

void DecorationComponentModel::Buy() {
    if (!Guard::IsTrue(_canBuy.Value(), "CanBuy.Value", _entry.Id)) return;
    if (IsPremium()) {
        _superCashPersistence.DeductSuperCash(
            Price(), _transactionPayloads.PremiumAreaDecorationBought(Price(), _entry.Id.Value(), Type(), 1));
    } else {
        _cashPersistence.DeductCash(Price());
    }
    // Comes after the payment. It also turns CanBuy false, so a second Buy stops at the guard.
    _isBought.SetValue(true);
}

}  // namespace homeroom
