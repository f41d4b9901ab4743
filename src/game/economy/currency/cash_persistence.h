#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class IMVPLogger;
class ISoundEffectService;
class IStatisticsPersistence;
struct CashSavegame;
struct RewardItem;

/// The current school's cash. It changes by whole amounts: fractions are floored.
class ICashPersistence {
public:
    virtual ~ICashPersistence() = default;

    virtual void AddCash(double amount) = 0;
    virtual void AddCash(const RewardItem& item) = 0;
    /// Callers compare the price with `Cash` first: nothing stops the balance from going negative.
    virtual void DeductCash(double amount) = 0;
    virtual rx::ReadOnlyProperty<double> Cash() const = 0;
};

class ICheatCashPersistence {
public:
    virtual ~ICheatCashPersistence() = default;
    virtual void SetCash(double cash) = 0;
};

struct CashPersistenceDeps {
    CashSavegame& _savegame;
    IStatisticsPersistence& _statisticsPersistence;
    IDisposer& _disposer;
    IMVPLogger& _logger;
    ISoundEffectService& _soundEffectService;
};

class CashPersistence final : public ICashPersistence, public ICheatCashPersistence, private CashPersistenceDeps {
public:
    using Deps = CashPersistenceDeps;
    explicit CashPersistence(Deps deps);

    void AddCash(double amount) override;
    void AddCash(const RewardItem& item) override;
    void DeductCash(double amount) override;
    rx::ReadOnlyProperty<double> Cash() const override { return _cash; }
    void SetCash(double cash) override { _cash.SetValue(cash); }

private:
    rx::Property<double> _cash;
};

}  // namespace homeroom
