#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class IAnalyticsBus;
class IMVPLogger;
class ISoundEffectService;
class IStatisticsPersistence;
struct EconomyTransactionPayload;
struct RewardItem;
struct SuperCashSavegame;

/// The gems, which all schools share. A payload says what they were for, and is published on the analytics bus.
class ISuperCashPersistence {
public:
    virtual ~ISuperCashPersistence() = default;

    virtual rx::ReadOnlyProperty<double> SuperCash() const = 0;
    /// Whether the gems suffice, now and after every change.
    virtual rx::Observable<bool> CanBuy(const rx::Observable<double>& price) const = 0;
    virtual rx::Observable<bool> CanBuy(double price) const = 0;

    virtual void AddSuperCash(double amount, const EconomyTransactionPayload& payload) = 0;
    /// Publishes nothing: whoever grants the reward reports it.
    virtual void AddSuperCash(const RewardItem& item) = 0;
    /// Callers check the price first: nothing stops the balance from going negative.
    virtual void DeductSuperCash(double amount, const EconomyTransactionPayload& payload) = 0;
};

/// The gems as a wallet that cannot be overdrawn.
class IHardCurrencyModel {
public:
    virtual ~IHardCurrencyModel() = default;

    virtual rx::ReadOnlyProperty<double> Amount() const = 0;
    virtual bool TryDeduct(double cost, const EconomyTransactionPayload& payload) = 0;
};

class ICheatSuperCashPersistence {
public:
    virtual ~ICheatSuperCashPersistence() = default;
    virtual void SetSuperCash(double superCash) = 0;
};

struct SuperCashPersistenceDeps {
    SuperCashSavegame& _savegame;
    IStatisticsPersistence& _statisticsPersistence;
    IDisposer& _disposer;
    ISoundEffectService& _soundEffectService;
    IAnalyticsBus& _analyticsBus;
    IMVPLogger& _logger;
};

class SuperCashPersistence final : public ISuperCashPersistence,
                                   public IHardCurrencyModel,
                                   public ICheatSuperCashPersistence,
                                   private SuperCashPersistenceDeps {
public:
    using Deps = SuperCashPersistenceDeps;
    explicit SuperCashPersistence(Deps deps);

    rx::ReadOnlyProperty<double> SuperCash() const override { return _superCash; }
    rx::Observable<bool> CanBuy(const rx::Observable<double>& price) const override;
    rx::Observable<bool> CanBuy(double price) const override;
    void AddSuperCash(double amount, const EconomyTransactionPayload& payload) override;
    void AddSuperCash(const RewardItem& item) override;
    void DeductSuperCash(double amount, const EconomyTransactionPayload& payload) override;

    rx::ReadOnlyProperty<double> Amount() const override { return _superCash; }
    bool TryDeduct(double cost, const EconomyTransactionPayload& payload) override;

    void SetSuperCash(double superCash) override { _superCash.SetValue(superCash); }

private:
    void Add(double amount);

    rx::Property<double> _superCash;
};

}  // namespace homeroom
