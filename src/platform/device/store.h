#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/json/fields.h"

namespace homeroom::files {
class FileStore;
}

namespace homeroom::device {

class IStandInDialogs;
class Reachability;
class StandInControl;

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription);

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
ENUM_NAMES(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
ENUM_NAMES(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// `Pending` keeps a purchase open at the store until it is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    /// The store fills it in.
    std::string StoreSpecificId;
    bool Enabled = true;
};

struct ProductMetadata {
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

struct Product {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    /// Set on the copy that reports a purchase.
    std::string TransactionId;

    std::string ToString() const { return Definition.Id; }
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// For a new purchase, for one left open in an earlier run, and for a restored one.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The app store's purchase service.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) = 0;
    /// In catalogue order. Empty until the store is initialised; the three operations below throw until then.
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    /// Reports again whatever was bought for good.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

/// Asks in a dialog and charges nothing. Its prices are in config/store_prices.json.
class StoreStandIn final : public IStore {
public:
    StoreStandIn(StandInControl& control, const Reachability& reachability, IStandInDialogs& dialogs,
                 files::FileStore& files)
        : _control(control), _reachability(reachability), _dialogs(dialogs), _files(files) {}
    ~StoreStandIn() override { *_isAlive = false; }
    StoreStandIn(const StoreStandIn&) = delete;
    StoreStandIn& operator=(const StoreStandIn&) = delete;

    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> catalogue) override;
    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool success)> done) override;

private:
    struct Purchase {
        std::string ProductId;
        std::string TransactionId;
        JSON_FIELDS(ProductId, TransactionId);
    };
    /// What a real store keeps on its side.
    struct Ledger {
        std::vector<Purchase> Unconfirmed;
        std::vector<Purchase> Owned;
        JSON_FIELDS(Unconfirmed, Owned);
    };

    bool IsAvailable() const;
    void RequireInitialized() const;
    const Product* Find(const std::string& id) const;
    std::optional<PurchaseFailureReason> ReasonToRefuse(const Product& product) const;
    void Sell(const Product& product);
    void Report(std::vector<Purchase> purchases);
    void LoadLedger();
    /// Queues the ledger's write, which nothing waits for. `then` is answered once it has landed, or has failed (which
    /// is logged: what the ledger holds in memory goes with its next write); at once if the ledger may not be written.
    void SaveLedger(std::function<void()> then = {});
    /// Answers what waited for the ledger's writes up to this one: a write that a later one took the place of before
    /// it began reports nothing, and the later one holds what it held.
    void OnLedgerWritten(uint64_t write);

    StandInControl& _control;
    const Reachability& _reachability;
    IStandInDialogs& _dialogs;
    files::FileStore& _files;
    IStoreListener* _listener = nullptr;
    std::vector<Product> _products;
    Ledger _ledger;
    /// Whether the ledger's file was read, or found missing: only then may it be written.
    bool _isLedgerRead = false;
    bool _isAsking = false;
    /// The number of the ledger's latest write, and what waits for the writes, by their numbers.
    uint64_t _ledgerWrites = 0;
    std::vector<std::pair<uint64_t, std::function<void()>>> _afterLedgerWrites;
    /// For the writes' reports, which may come after the stand-in has gone.
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

}  // namespace homeroom::device
