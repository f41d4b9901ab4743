#pragma once

#include "app/application/application_service.h"
#include "app/scenes/runnable.h"

namespace homeroom {

struct LevelInitializerDeps {
    IDisposer& _disposer;
    IApplicationStateUpdater& _applicationStateUpdater;
};

/// The last of a level's runnables: it announces that the level is complete.
class LevelInitializer final : public IRunnable, private LevelInitializerDeps {
public:
    using Deps = LevelInitializerDeps;
    explicit LevelInitializer(Deps deps) : Deps(deps) {}

    void Run() override { _applicationStateUpdater.NotifyLevelInitialized(_disposer); }
};

}  // namespace homeroom
