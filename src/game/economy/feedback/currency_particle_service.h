#pragma once

#include "game/economy/currency/currency_type.h"
#include "platform/rx/subject.h"

namespace homeroom {

/// Asks for a shower of coins or gems over the HUD. It pays nothing.
class ICurrencyParticleService {
public:
    virtual ~ICurrencyParticleService() = default;

    virtual rx::Observable<CurrencyType> OnTrigger() const = 0;
    virtual void TriggerCurrencyParticles(CurrencyType currencyType) = 0;
};

class CurrencyParticleService final : public ICurrencyParticleService {
public:
    rx::Observable<CurrencyType> OnTrigger() const override { return _trigger; }
    void TriggerCurrencyParticles(CurrencyType currencyType) override { _trigger.OnNext(currencyType); }

private:
    rx::Subject<CurrencyType> _trigger;
};

}  // namespace homeroom
