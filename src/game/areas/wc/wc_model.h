#pragma once

#include <map>
#include <set>

#include "game/school_day/ids/class_id.h"
#include "platform/base/guid.h"
#include "platform/di/scope.h"

namespace homeroom {

class IClassroomCountModel;
class IClassSchedulePool;
class IDailyCycleModel;
class IDispatcher;
class IDisposer;
class IInteractableAreaModelPool;
class IQueuePool;
class IQuorvelAreasModel;
class IQuorvelSchedule;
class ITutorialPoolPersistence;

class IWcModel {
public:
    virtual ~IWcModel() = default;

    /// Whether the student gets a place in this break. Each class has three, and students take turns over the days.
    virtual bool Register(Guid studentId) = 0;
};

struct WcModelDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IDailyCycleModel& _dailyCycle;
    IQuorvelSchedule& _schedule;
    IClassSchedulePool& _classSchedules;
    IClassroomCountModel& _classroomCount;
    ITutorialPoolPersistence& _tutorials;
    IQuorvelAreasModel& _areas;
    IInteractableAreaModelPool& _interactableAreas;
    IQueuePool& _queues;
};

/// Also lets one student a frame out of the queue while a point is free.
class WcModel final : public IWcModel, public IInitializable, private WcModelDeps {
public:
    using Deps = WcModelDeps;
    explicit WcModel(Deps deps) : Deps(deps) {}
    void Initialize() override;

    bool Register(Guid studentId) override;

private:
    int PlacesGranted() const;
    ClassId ClassOf(Guid studentId) const;

    std::set<Guid> _studentsThatAlreadyUsedWc;
    std::map<ClassId, int> _placesByClass;
};

}  // namespace homeroom
