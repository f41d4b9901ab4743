#pragma once

#include <optional>
#include <unordered_map>

#include "game/areas/stats/stats_area_model.h"
#include "game/areas/stats/student_stat_delivery_model.h"

namespace homeroom {

class IAreaAttendanceModel;
class IAreaAttendanceModelPool;
struct StatsAreaDescription;

struct AttendedStatsAreaModelDeps {
    const SchoolAreasConfig& _descriptions;
    IAreaAttendanceModelPool& _attendances;
    di::Nested<StudentStatDeliveryModelDeps> _deliveryDeps;
};

/// The base of the models that deliver to the students whom their area manages.
class AttendedStatsAreaModel : public IStatsAreaModel {
public:
    using Deps = AttendedStatsAreaModelDeps;
    AttendedStatsAreaModel(Deps deps, AreaId id, IDisposer& disposer);

    AreaId Id() const override;
    int64_t AreaCooldown() const override;
    rx::ReadOnlyProperty<bool> CanApplyStats() const override;

protected:
    const StatsAreaDescription& _description;
    IAreaAttendanceModel& _attendance;
    StudentStatDeliveryModel _delivery;
};

/// A classroom: everyone present gets every tick.
class WhileActivePeriodStatsAreaModel final : public AttendedStatsAreaModel {
public:
    using AttendedStatsAreaModel::AttendedStatsAreaModel;

    void ApplyStats() override;
};

/// A hallway: a student gets one tick on leaving.
class OnPeriodEndStatsAreaModel final : public AttendedStatsAreaModel {
public:
    OnPeriodEndStatsAreaModel(Deps deps, AreaId id, IDisposer& disposer);

    void ApplyStats() override {}

private:
    void OnLeft(StudentEntity& student);

    /// By the time a student leaves, they may hold a desk of the next room already.
    std::unordered_map<const StudentEntity*, std::optional<AreaItemId>> _itemsOnArrival;
};

/// An area that delivers only through `IInstantTickStatsAreaModel`, or not at all.
class DummyStatsAreaModel final : public IStatsAreaModel {
public:
    explicit DummyStatsAreaModel(AreaId id) : _id(id) {}

    AreaId Id() const override { return _id; }
    int64_t AreaCooldown() const override { return Cooldown; }
    void ApplyStats() override {}
    rx::ReadOnlyProperty<bool> CanApplyStats() const override { return rx::ReadOnlyProperty(false); }

private:
    static constexpr int64_t Cooldown = 100;

    AreaId _id;
};

}  // namespace homeroom
