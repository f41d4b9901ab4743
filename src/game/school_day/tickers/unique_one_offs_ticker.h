#pragma once

#include <functional>
#include <string>

#include "platform/base/ordered_map.h"
#include "platform/di/deps.h"

namespace homeroom {

/// Puts work off until the next tick, so that many requests for it become one.
class IUniqueOneOffsTicker {
public:
    virtual ~IUniqueOneOffsTicker() = default;

    /// Replaces the task that waits under `key`. One that is set during a tick runs on the next.
    virtual void SetTask(const std::string& key, std::function<void()> task) = 0;
    virtual void Tick() = 0;
};

class UniqueOneOffsTicker final : public IUniqueOneOffsTicker {
public:
    void SetTask(const std::string& key, std::function<void()> task) override { _tasks[key] = std::move(task); }
    void Tick() override;

private:
    OrderedMap<std::string, std::function<void()>> _tasks;
};

struct PermanentTickerDeps {
    IDisposer& _disposer;
    IUniqueOneOffsTicker& _uniqueOneOffsTicker;
};

/// Drives the one-off tasks for as long as the level runs.
class PermanentTicker final : public IInitializable, private PermanentTickerDeps {
public:
    using Deps = PermanentTickerDeps;
    explicit PermanentTicker(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
