#pragma once

#include "game/areas/ids/area_id.h"
#include "game/characters/behaviour/tree/behaviour_tree_model.h"
#include "platform/base/guid.h"

// What these factories make is not yet started. It lives as long as the scope of its character or area, and stops when
// that ends. A character needs its models first; an area its attendance and its stats.
namespace homeroom {

/// A student's trees. Each operation applies to all three, in the order of their accessors.
class IStudentBehaviourWrapper {
public:
    virtual ~IStudentBehaviourWrapper() = default;

    /// Acts on the current intention; the character's controller restarts it when that changes.
    virtual IBehaviourTreeModel& Character() const = 0;
    virtual IBehaviourTreeModel& Intention() const = 0;
    virtual IBehaviourTreeModel& Stats() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Restart() = 0;
};

class IStudentBehaviourFactory {
public:
    virtual ~IStudentBehaviourFactory() = default;
    virtual IStudentBehaviourWrapper& CreateBehaviours(Guid id) = 0;
};

/// The trees of a teacher or a cook. Each operation applies to the intention tree, then to the character tree.
class IStaffBehaviourWrapper {
public:
    virtual ~IStaffBehaviourWrapper() = default;

    virtual IBehaviourTreeModel& Character() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Restart() = 0;
};

class IStaffBehaviourFactory {
public:
    virtual ~IStaffBehaviourFactory() = default;
    virtual IStaffBehaviourWrapper& CreateBehaviours(Guid id) = 0;
};

class IJanitorBehaviourTreeFactory {
public:
    virtual ~IJanitorBehaviourTreeFactory() = default;
    virtual IBehaviourTreeModel& Create(Guid id) = 0;
};

class ISchoolAreaBehaviourFactory {
public:
    virtual ~ISchoolAreaBehaviourFactory() = default;
    virtual IBehaviourTreeModel& Create(AreaId id) = 0;
};

}  // namespace homeroom
