#pragma once

#include "platform/di/deps.h"

namespace homeroom {

/// Start-up work that waits until every service of the level has been initialised.
class IRunnable {
public:
    virtual ~IRunnable() = default;
    virtual void Run() = 0;
};

struct RunnableDeps {
    di::All<IRunnable> _runnables;
};

/// Runs that work in binding order. It has to be the level's last binding.
class Runnable final : public IInitializable, private RunnableDeps {
public:
    using Deps = RunnableDeps;
    explicit Runnable(Deps deps) : Deps(std::move(deps)) {}

    void Initialize() override {
        for (auto* runnable : _runnables) {
            runnable->Run();
        }
    }
};

}  // namespace homeroom
