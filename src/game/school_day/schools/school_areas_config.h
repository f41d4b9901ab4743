#pragma once

#include <vector>

#include "game/areas/descriptions/area_description.h"

namespace homeroom {

/// A school's areas and their roles. Every list keeps the order of the file.
struct SchoolAreasConfig {
    std::vector<AreaDescription> AreaDescriptions;
    /// Those that exist without being built.
    std::vector<AreaId> InitialActiveAreas;
    std::vector<AreaId> Facilities;
    std::vector<AreaId> Classrooms;
    std::vector<AreaId> BusStops;
    std::vector<AreaId> Hallways;
    std::vector<AreaId> DespawnLocations;
    /// Those whose staff tab only says that there will be staff one day.
    std::vector<AreaId> ComingSoonStaff;
    std::vector<AreaId> TeacherRooms;
    std::vector<AreaId> Cafeterias;
    std::vector<AreaId> Wcs;
    JSON_FIELDS(AreaDescriptions, InitialActiveAreas, Facilities, Classrooms, BusStops, Hallways, DespawnLocations,
                ComingSoonStaff, TeacherRooms, Cafeterias, Wcs);

    std::vector<AreaId> Areas() const;
    std::vector<AreaId> StatAreas() const;
    std::vector<AreaId> ConstructableAreas() const;
    std::vector<AreaId> DecoratedAreas() const;
    /// The subjects that the school teaches.
    std::vector<StudentStatKind> SchoolStats() const;

    /// These throw `ArgumentOutOfRangeException` if there is no such area, or it lacks the facet.
    const AreaDescription& AreaDescriptionById(AreaId id) const;
    const StatsAreaDescription& StatsAreaDescriptionById(AreaId id) const;
    const ConstructableAreaDescription& ConstructableAreaDescriptionById(AreaId id) const;
    const DecoratedAreaDescription& DecoratedAreaDescriptionById(AreaId id) const;

    void Validate() const;
};

}  // namespace homeroom
