/*
 * Leads the school's areas through their managers' steps and gathers the work these postpone on
 * one shared stack. Initialize takes the initial areas through all steps at once and subscribes
 * the constructable ones to their progress. Run empties the stack later, and from then on a step
 * that comes due empties it itself.
 */
#include "game/areas/startup/areas_initializer.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/startup/areas_model.h"

namespace homeroom {

void QuorvelAreasInitializer::Initialize() {
    for (const AreaId id : _areas.InitialAreas()) {
        IAreaManager& manager = _managers.ManagerById(id);
        manager.InitializePreConstructed(id, _runTasks);
        manager.InitializePostConstructed(id, _runTasks);
        manager.InitializeAfterStaffed(id, _runTasks);
    }
    for (const AreaId id : _areas.ConstructableAreas()) {
        // The staff tutorial builds this one, and only for show.
        if (id != AreaGlossary::TeachersRoom) InitializeConstructable(id);
    }
}

void QuorvelAreasInitializer::Run() {
    while (!_runTasks.empty()) {
        // The task leaves the stack before it runs. If it pushed a new task first, the pop would
        // remove that one instead.
        const auto task = std::move(_runTasks.top());
        _runTasks.pop();
        task();
    }
    // Set after the loop, so a step triggered by a running task only pushes its work, and the loop
    // still picks it up.
    _runAlreadyExecuted = true;
}

void QuorvelAreasInitializer::InitializeConstructable(AreaId id) {
    _managers.ManagerById(id).InitializePreConstructed(id, _runTasks);
    const IConstructableAreaModel& construction = _constructions.Create(id);
    // Subscribed before the functional step, so that an area that already meets both conditions is
    // still constructed first.
    TakeStepWhen(construction.IsConstructed(), &IAreaManager::InitializePostConstructed, id);
    TakeStepWhen(construction.IsFunctional(), &IAreaManager::InitializeAfterStaffed, id);
}

void QuorvelAreasInitializer::TakeStepWhen(const rx::Observable<bool>& condition, Step step, AreaId id) {
    IfTrue(condition)
        .Subscribe([this, step, id] {
            (_managers.ManagerById(id).*step)(id, _runTasks);
            if (_runAlreadyExecuted) Run();
        })
        .AddTo(_disposer);
}

}  // namespace homeroom
