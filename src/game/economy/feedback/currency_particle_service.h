#pragma once

#include "game/economy/currency/currency_type.h"
#include "platform/rx/property.h"
#include "platform/rx/subject.h"

namespace homeroom {

/// Asks for a shower of coins or gems over the HUD. It pays nothing.
class ICurrencyParticleService {
public:
    virtual ~ICurrencyParticleService() = default;

    virtual rx::Observable<CurrencyType> OnTrigger() const = 0;
    virtual void TriggerCurrencyParticles(CurrencyType currencyType) = 0;

    /// Cash that has been paid, but that the counter leaves out until the coins that bring it have landed.
    virtual rx::ReadOnlyProperty<double> CashInFlight() const = 0;
    /// Keeps cash that has just been paid off the counter until the next shower of coins lands.
    virtual void HoldBackCash(double cash) = 0;
    /// What of it the coins that fly now have yet to bring.
    virtual void SetCashInFlight(double cash) = 0;
};

class CurrencyParticleService final : public ICurrencyParticleService {
public:
    rx::Observable<CurrencyType> OnTrigger() const override { return _trigger; }
    void TriggerCurrencyParticles(CurrencyType currencyType) override { _trigger.OnNext(currencyType); }

    rx::ReadOnlyProperty<double> CashInFlight() const override { return _cashInFlight; }
    void HoldBackCash(double cash) override { _cashInFlight.SetValue(_cashInFlight.Value() + cash); }
    void SetCashInFlight(double cash) override { _cashInFlight.SetValue(cash); }

private:
    rx::Subject<CurrencyType> _trigger;
    rx::Property<double> _cashInFlight;
};

}  // namespace homeroom
