/*
 * Offers two caps in seconds: the one that holds now, which changes as extensions are gained, and
 * the highest one that can be reached, which is summed once during construction.
 */
#pragma once

#include <cstdint>

#include "platform/rx/property.h"

namespace homeroom {

class IGameItemCollectionModel;

/// How many seconds of an absence are paid for.
class IMaxIdleTimeProvider {
public:
    virtual ~IMaxIdleTimeProvider() = default;

    virtual rx::ReadOnlyProperty<int64_t> MaxIdleTime() const = 0;
    /// With every extension owned.
    virtual int64_t MaxPotentialIdleTime() const = 0;
};

struct MaxIdleTimeProviderDeps {
    IDisposer& _disposer;
    IGameItemCollectionModel& _gameItemCollectionModel;
};

class MaxIdleTimeProvider final : public IMaxIdleTimeProvider, private MaxIdleTimeProviderDeps {
public:
    // In seconds: 7200 is two hours, and it applies with no extension owned.
    static constexpr int64_t DefaultIdleTime = 7200;

    using Deps = MaxIdleTimeProviderDeps;
    explicit MaxIdleTimeProvider(Deps deps);

    rx::ReadOnlyProperty<int64_t> MaxIdleTime() const override { return _maxIdleTime; }
    int64_t MaxPotentialIdleTime() const override { return _maxPotentialIdleTime; }

private:
    // Starts at the default, so a reader has a usable cap before the owned items have been
    // combined.
    rx::Property<int64_t> _maxIdleTime{DefaultIdleTime};
    int64_t _maxPotentialIdleTime = DefaultIdleTime;
};

}  // namespace homeroom
