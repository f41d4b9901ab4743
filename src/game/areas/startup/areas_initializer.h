#pragma once

#include "app/scenes/runnable.h"
#include "game/areas/startup/area_manager.h"
#include "platform/rx/observable.h"

namespace homeroom {

class IConstructableAreaModelRepository;
class IQuorvelAreasModel;

struct QuorvelAreasInitializerDeps {
    IDisposer& _disposer;
    IQuorvelAreasModel& _areas;
    IAreaManagerCollection& _managers;
    IConstructableAreaModelRepository& _constructions;
};

/// Takes every area through its manager's steps: the initial ones at once, the others as they are built and staffed.
class QuorvelAreasInitializer final : public IInitializable, public IRunnable, private QuorvelAreasInitializerDeps {
public:
    using Deps = QuorvelAreasInitializerDeps;
    explicit QuorvelAreasInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;
    /// Runs the managers' delayed tasks. From now on, new ones run at once.
    void Run() override;

private:
    using Step = void (IAreaManager::*)(AreaId, DelayedTasks&);

    void InitializeConstructable(AreaId id);
    void TakeStepWhen(const rx::Observable<bool>& condition, Step step, AreaId id);

    DelayedTasks _runTasks;
    bool _runAlreadyExecuted = false;
};

}  // namespace homeroom
