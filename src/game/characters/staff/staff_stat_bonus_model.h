#pragma once

#include <unordered_map>

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/ids/area_id.h"
#include "game/characters/stats/student_stat_kind.h"

namespace homeroom {

class IDailyCycleModel;
class IStaffPersistenceRepository;
struct StaffConfig;

class IStaffStatBonusModel {
public:
    virtual ~IStaffStatBonusModel() = default;

    /// The fraction that the area's teacher adds to a stat's gains. An area keeps its answer for the day, unless its
    /// teacher is moved away.
    virtual float StatBonusByArea(AreaId areaId, StudentStatKind statKind) = 0;
};

struct StaffStatBonusModelDeps {
    IDisposer& _disposer;
    IStaffPersistenceRepository& _teachers;
    const StaffConfig& _config;
    IDailyCycleModel& _dailyCycleModel;
};

class StaffStatBonusModel final : public IStaffStatBonusModel, private StaffStatBonusModelDeps {
public:
    using Deps = StaffStatBonusModelDeps;
    explicit StaffStatBonusModel(Deps deps);

    float StatBonusByArea(AreaId areaId, StudentStatKind statKind) override;

private:
    using Bonuses = std::unordered_map<StudentStatKind, float>;

    const Bonuses& BonusesOf(AreaId areaId);

    std::unordered_map<AreaId, Bonuses> _areaCache;
    CustomLifecycle _watchers{_disposer};
};

}  // namespace homeroom
