#pragma once

#include <vector>

#include "game/areas/ids/area_id.h"
#include "platform/base/guid.h"

namespace homeroom {

struct FacilitiesConfig;
struct SchoolAreasConfig;

using AreaIds = std::vector<AreaId>;

bool Contains(const AreaIds& ids, AreaId id);

/// The current school's areas by role. The lists never change.
class IQuorvelAreasModel {
public:
    virtual ~IQuorvelAreasModel() = default;

    virtual const AreaIds& InitialAreas() const = 0;
    /// Without the first school's first classroom, which only the tutorial pretends to build.
    virtual const AreaIds& ConstructableAreas() const = 0;
    virtual const AreaIds& Classrooms() const = 0;
    virtual const AreaIds& Facilities() const = 0;
    virtual const AreaIds& DespawnLocations() const = 0;
    virtual const AreaIds& BusStops() const = 0;
    virtual const AreaIds& Hallways() const = 0;
    virtual const AreaIds& TeacherRooms() const = 0;
    virtual const AreaIds& Cafeterias() const = 0;
    virtual const AreaIds& Wcs() const = 0;
    /// The cafeterias for a cook, and the teacher areas for anyone else.
    virtual AreaIds AreasByStaffId(Guid staffId) const = 0;

    /// Facilities, then classrooms, without bus stops, hallways and cafeterias.
    AreaIds StandardStatsAreas() const;
    /// Hallways, then cafeterias.
    AreaIds StandardStatsAreasThatAllowWc() const;
    AreaIds InitialClassrooms() const;
    AreaIds InitialFacilities() const;
    AreaIds ConstructableClassrooms() const;
    AreaIds ConstructableFacilities() const;
    /// Classrooms, then teachers' rooms.
    AreaIds TeacherAreas() const;

    AreaId TeacherRoomId() const;
    AreaId HallwayId() const;
    AreaId BusStopId() const;
    AreaId WcId() const;
    AreaId CafeteriaId() const;
};

struct QuorvelAreasModelDeps {
    const SchoolAreasConfig& _config;
    const FacilitiesConfig& _facilitiesConfig;
};

class QuorvelAreasModel final : public IQuorvelAreasModel, private QuorvelAreasModelDeps {
public:
    using Deps = QuorvelAreasModelDeps;
    explicit QuorvelAreasModel(Deps deps);

    const AreaIds& InitialAreas() const override;
    const AreaIds& ConstructableAreas() const override { return _constructableAreas; }
    const AreaIds& Classrooms() const override;
    const AreaIds& Facilities() const override;
    const AreaIds& DespawnLocations() const override;
    const AreaIds& BusStops() const override;
    const AreaIds& Hallways() const override;
    const AreaIds& TeacherRooms() const override;
    const AreaIds& Cafeterias() const override;
    const AreaIds& Wcs() const override;
    AreaIds AreasByStaffId(Guid staffId) const override;

private:
    AreaIds _constructableAreas;
};

}  // namespace homeroom
