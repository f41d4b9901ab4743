/*
 * Declares the shop model of a covering, the lazy repository that hands such models out by
 * component id, and the services a model needs. Callers watch CanBuy and IsBought and call Buy,
 * while price, currency and type are read from the config entry.
 */
#pragma once

#include "game/areas/decorations/decorations_config.h"
#include "game/areas/ids/decoration_component_id.h"
#include "platform/rx/property.h"
#include "repositories/repository.h"

namespace homeroom {

class ICashPersistence;
class IDecorationPersistence;
class IEconomyTransactionPayloadFactory;
class ISuperCashPersistence;

/// A covering on sale. Buying it makes it available in every area.
class IDecorationComponentModel {
public:
    virtual ~IDecorationComponentModel() = default;

    virtual rx::ReadOnlyProperty<bool> CanBuy() const = 0;
    virtual void Buy() = 0;
    virtual rx::ReadOnlyProperty<bool> IsBought() const = 0;
    virtual double Price() const = 0;
    virtual bool IsPremium() const = 0;
    virtual DecorationType Type() const = 0;
};

class IDecorationComponentModelRepository : public ILazyRepository<DecorationComponentId, IDecorationComponentModel> {};

// These are references, so whatever they name must outlive each model built from them.
struct DecorationComponentModelDeps {
    const DecorationsConfig& _config;
    IDecorationPersistence& _persistence;
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _superCashPersistence;
    IEconomyTransactionPayloadFactory& _transactionPayloads;
};

// The private base brings the services in as members. Being a base, it is set before the fields
// below, whose initialisers already use them.
class DecorationComponentModel final : public IDecorationComponentModel, private DecorationComponentModelDeps {
public:
    using Deps = DecorationComponentModelDeps;
    DecorationComponentModel(Deps deps, DecorationComponentId id, IDisposer& disposer);

    rx::ReadOnlyProperty<bool> CanBuy() const override { return _canBuy; }
    void Buy() override;
    rx::ReadOnlyProperty<bool> IsBought() const override { return _isBought; }
    double Price() const override { return _entry.Cost; }
    bool IsPremium() const override { return _entry.IsPremium; }
    DecorationType Type() const override { return _entry.DecorationType; }

private:
    // Stays ahead of _isBought, whose initialiser reads the cost from it.
    const DecorationDto& _entry;
    rx::Property<bool> _isBought;
    // Derived from _isBought and the balance, never set directly.
    rx::ReadOnlyProperty<bool> _canBuy;
};

}  // namespace homeroom
