#pragma once

#include <vector>

#include "game/areas/ids/area_id.h"
#include "platform/base/guid.h"

namespace homeroom {

class IConstructableAreaPersistenceRepository;
class IStaffPersistence;
class IStaffPersistenceRepository;

/// Decides which teacher works where: at most one in each area.
class IStaffAreaAssignmentsModel {
public:
    virtual ~IStaffAreaAssignmentsModel() = default;

    virtual std::vector<IStaffPersistence*> UnassignedStaff() const = 0;
    virtual std::vector<IStaffPersistence*> AssignedStaff() const = 0;
    /// Places an unassigned teacher. The one before becomes unassigned, and the area counts as staffed for good.
    virtual void Assign(Guid staffId, AreaId areaId) = 0;
    /// Swaps a teacher with the area's. Throws `InvalidOperationException` if the area has none.
    virtual void Replace(Guid staffId, AreaId areaId) = 0;
};

struct StaffAreaAssignmentsModelDeps {
    IStaffPersistenceRepository& _staffPersistenceRepository;
    IConstructableAreaPersistenceRepository& _constructionPersistenceRepository;
};

class StaffAreaAssignmentsModel final : public IStaffAreaAssignmentsModel, private StaffAreaAssignmentsModelDeps {
public:
    using Deps = StaffAreaAssignmentsModelDeps;
    explicit StaffAreaAssignmentsModel(Deps deps) : Deps(deps) {}

    std::vector<IStaffPersistence*> UnassignedStaff() const override { return StaffWhere(false); }
    std::vector<IStaffPersistence*> AssignedStaff() const override { return StaffWhere(true); }
    void Assign(Guid staffId, AreaId areaId) override;
    void Replace(Guid staffId, AreaId areaId) override;

private:
    std::vector<IStaffPersistence*> StaffWhere(bool isAssigned) const;
    IStaffPersistence& Resolve(Guid staffId) const;
};

}  // namespace homeroom
