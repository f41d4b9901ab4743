/*
 * Plays the app store for the game: it prices the catalogue from a config asset, asks the player
 * in a dialog and keeps the purchases in a JSON ledger. The listener is called from work queued
 * with `_control.Later`, not from inside the call that asked. An accepted sale enters
 * `Unconfirmed`, is saved, and is then reported through `ProcessPurchase`; confirming it drops a
 * consumable and moves anything else to `Owned`, which `RestoreTransactions` reports again.
 * `Initialize` has to succeed first, as the other operations throw while there is no listener.
 */
#include "platform/device/store.h"

#include <fmt/core.h>

#include "platform/base/error_log.h"
#include "platform/base/guid.h"
#include "platform/device/reachability.h"
#include "platform/device/stand_in_control.h"
#include "platform/device/stand_in_dialogs.h"
#include "platform/files/file_store.h"
#include "platform/json/content.h"
#include "platform/text/format.h"

namespace homeroom::device {
namespace {

constexpr auto LedgerFile = "store.json";

struct PriceList {
    std::string CurrencyCode;
    std::string PriceFormat;
    double DefaultPrice = 0;
    std::map<std::string, double> Prices;
    JSON_FIELDS(CurrencyCode, PriceFormat, DefaultPrice, Prices);
};

// Keeps the catalogue's order. A product missing from the price list gets the default: with
// `Prices` {"gems": 4.99} and `DefaultPrice` 0.99, "gems" costs 4.99 and "hat" 0.99. Each
// definition is copied in the loop, so filling in its store id leaves the caller's catalogue
// alone.
std::vector<Product> PriceCatalogue(const std::vector<ProductDefinition>& catalogue) {
    const auto list = json::LoadAsset<PriceList>("config/store_prices.json");
    std::vector<Product> products;
    for (ProductDefinition definition : catalogue) {
        const auto listed = list.Prices.find(definition.Id);
        const double price = listed == list.Prices.end() ? list.DefaultPrice : listed->second;
        definition.StoreSpecificId = definition.Id;
        products.push_back({definition,
                            {.LocalizedPriceString = text::Format(list.PriceFormat, price),
                             .LocalizedTitle = definition.Id,
                             .IsoCurrencyCode = list.CurrencyCode,
                             .LocalizedPrice = price}});
    }
    return products;
}

}  // namespace

void StoreStandIn::Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) {
    // The listener is held by address, so it must outlive the store's queued work.
    _control.Later([this, &listener, catalogue = std::move(catalogue)] {
        if (!IsAvailable()) return listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        _products = PriceCatalogue(catalogue);
        // Set before `OnInitialized`, so that the game may already buy or restore from within that
        // call. On the failure path above it stays unset, and those operations go on throwing.
        _listener = &listener;
        LoadLedger();
        listener.OnInitialized();
        // Purchases left open by an earlier run come after `OnInitialized`, and need `_products`
        // filled, since `Report` looks each one up there.
        Report(_ledger.Unconfirmed);
    });
}

void StoreStandIn::InitiatePurchase(const Product& product) {
    RequireInitialized();
    _control.Later([this, product] {
        // Checked when the queued work runs, not when the call is made: of two purchases requested
        // in a row, the second finds `_isAsking` set by the first and is refused as pending.
        if (const auto reason = ReasonToRefuse(product)) return _listener->OnPurchaseFailed(product, *reason);
        _dialogs.AskToBuy(product.Metadata.LocalizedPriceString, [this, product](bool accepted) {
            // The dialog's answer is queued once more, so neither the sale nor the refusal runs
            // inside the dialog's own callback.
            _control.Later([this, product, accepted] {
                _isAsking = false;
                accepted ? Sell(product) : _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
            });
        });
        _isAsking = true;
    });
}

void StoreStandIn::ConfirmPendingPurchase(const Product& product) {
    RequireInitialized();
    const auto open = std::ranges::find(_ledger.Unconfirmed, product.TransactionId, &Purchase::TransactionId);
    // Restored purchases end here when the game answers `Complete`: they are in `Owned`, not in
    // `Unconfirmed`, so there is nothing to confirm or save.
    if (open == _ledger.Unconfirmed.end()) return;
    if (product.Definition.Type != ProductType::Consumable) {
        // One entry is kept for each product: buying a subscription again replaces its old
        // transaction with the new one.
        std::erase_if(_ledger.Owned, [&](const Purchase& owned) { return owned.ProductId == open->ProductId; });
        _ledger.Owned.push_back(*open);
    }
    // Erased last, because `open` points into this vector and is still read above.
    _ledger.Unconfirmed.erase(open);
    SaveLedger();
}

void StoreStandIn::RestoreTransactions(std::function<void(bool)> done) {
    RequireInitialized();
    _control.Later([this, done = std::move(done)] {
        if (!IsAvailable()) return done(false);
        Report(_ledger.Owned);
        done(true);
    });
}

bool StoreStandIn::IsAvailable() const {
    return _reachability.IsOnline() && !_control.IsFailing(Service::Store);
}

void StoreStandIn::RequireInitialized() const {
    if (!_listener) throw InvalidOperationException("The store is not initialised.");
}

const Product* StoreStandIn::Find(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, [](const Product& product) { return product.Definition.Id; });
    return found == _products.end() ? nullptr : &*found;
}

// Gives the first reason that applies, or nothing if the purchase may go ahead. An open dialog
// blocks all products, whereas an unconfirmed purchase blocks just its own.
std::optional<PurchaseFailureReason> StoreStandIn::ReasonToRefuse(const Product& product) const {
    const std::string& id = product.Definition.Id;
    if (!IsAvailable()) return PurchaseFailureReason::PurchasingUnavailable;
    if (!Find(id)) return PurchaseFailureReason::ProductUnavailable;
    if (_isAsking || std::ranges::count(_ledger.Unconfirmed, id, &Purchase::ProductId) > 0) {
        return PurchaseFailureReason::ExistingPurchasePending;
    }
    return std::nullopt;
}

void StoreStandIn::Sell(const Product& product) {
    // Asked again because the connection may have gone while the dialog was up. Nothing has
    // entered the ledger yet, so there is nothing to undo.
    if (!IsAvailable()) return _listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
    const Purchase purchase{product.Definition.Id, Guid::NewGuid().ToString()};
    _ledger.Unconfirmed.push_back(purchase);
    // The game hears of the purchase once the ledger holds it, so that whatever it grants, the ledger has, and brings
    // back at the next start until it is confirmed.
    SaveLedger([this, purchase] { Report({purchase}); });
}

// Takes its list by value: `ConfirmPendingPurchase` erases from `_ledger.Unconfirmed`, which may
// be the very list that was passed in.
void StoreStandIn::Report(std::vector<Purchase> purchases) {
    for (const auto& [productId, transactionId] : purchases) {
        const Product* listed = Find(productId);
        // A purchase whose product has left the catalogue is passed over but stays in the ledger,
        // to be reported once the product is listed again.
        if (!listed) continue;
        const Product product{listed->Definition, listed->Metadata, transactionId};
        if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
    }
}

void StoreStandIn::LoadLedger() {
    error_log::Guarded([this] {
        const auto text = _files.ReadIfListed(LedgerFile);
        // Reached only if the read did not throw. A missing file gets here too, with no text, and
        // leaves the ledger as it was.
        _isLedgerRead = true;
        if (text) _ledger = json::Deserialize<Ledger>(*text);
    });
}

void StoreStandIn::SaveLedger(std::function<void()> then) {
    // A ledger that could not be read is never written over: it is read again first, and what this run added joins it.
    if (!_isLedgerRead) {
        Ledger added = std::exchange(_ledger, {});
        LoadLedger();
        for (Purchase& purchase : added.Unconfirmed) {
            // Matched by transaction, as the file may already hold the same purchase. Owned
            // entries below are matched by product instead, and there this run's entry wins.
            if (std::ranges::count(_ledger.Unconfirmed, purchase.TransactionId, &Purchase::TransactionId) == 0) {
                _ledger.Unconfirmed.push_back(std::move(purchase));
            }
        }
        for (Purchase& purchase : added.Owned) {
            std::erase_if(_ledger.Owned, [&](const Purchase& owned) { return owned.ProductId == purchase.ProductId; });
            _ledger.Owned.push_back(std::move(purchase));
        }
        // The read's failure is logged.
        if (!_isLedgerRead) {
            if (then) then();
            return;
        }
    }
    const uint64_t write = ++_ledgerWrites;
    if (then) _afterLedgerWrites.emplace_back(write, std::move(then));
    // The flag is shared with the callback and tested before `this` is touched, since a write may
    // finish after the destructor has set it to false.
    const auto written = [this, isAlive = _isAlive, write] {
        if (*isAlive) OnLedgerWritten(write);
    };
    _files.WriteInBackground(
        LedgerFile, json::Serialize(_ledger),
        [written](const Error& error) {
            error_log::Write(error);
            written();
        },
        written);
}

void StoreStandIn::OnLedgerWritten(uint64_t write) {
    // As the store's other answers, at the start of a frame: the report may come in a flush, from within the game's
    // own work, or at the end, once the game has gone.
    for (auto& [number, then] : _afterLedgerWrites) {
        // Smaller numbers are answered too: if write 4 replaced write 3 before it began, the
        // report for 4 releases what waited for both. The moved-from entries are then erased by
        // the same test.
        if (number <= write) _control.Later(std::move(then));
    }
    std::erase_if(_afterLedgerWrites, [write](const auto& waiting) { return waiting.first <= write; });
}

}  // namespace homeroom::device
