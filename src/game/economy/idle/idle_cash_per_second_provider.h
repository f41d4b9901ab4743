#pragma once

#include "platform/json/fields.h"
#include "platform/rx/property.h"

namespace homeroom {

class IFundingModel;
class IGameItemCollectionModel;
class IGameTimeProvider;

struct IdleCashConfig {
    /// The share of its running income that a school earns while the player is away.
    double IdleCashFactor = 0;
    JSON_FIELDS(IdleCashFactor);

    void Validate() const { json::Require(IdleCashFactor > 0, "IdleCashFactor must be positive"); }
};

class IIdleCashPerSecondProvider {
public:
    virtual ~IIdleCashPerSecondProvider() = default;

    /// Per real second, with the permanent boosts and without the timed ones.
    virtual rx::ReadOnlyProperty<double> IdleCashPerSecond() const = 0;
};

struct IdleCashPerSecondProviderDeps {
    const IdleCashConfig& _config;
    IDisposer& _disposer;
    IFundingModel& _fundingModel;
    IGameTimeProvider& _gameTimeProvider;
    IGameItemCollectionModel& _gameItemCollectionModel;
};

/// Reads the clock's speed once, so it has to be made before anything stops the clock.
class IdleCashPerSecondProvider final : public IIdleCashPerSecondProvider, private IdleCashPerSecondProviderDeps {
public:
    using Deps = IdleCashPerSecondProviderDeps;
    explicit IdleCashPerSecondProvider(Deps deps);

    rx::ReadOnlyProperty<double> IdleCashPerSecond() const override { return _idleCashPerSecond; }

private:
    rx::ReadOnlyProperty<double> _idleCashPerSecond;
};

}  // namespace homeroom
