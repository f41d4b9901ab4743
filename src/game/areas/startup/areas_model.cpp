/*
 * Answers which areas play which role, based on the lists in the school's configuration. The
 * interface's own methods join, intersect or filter the lists that the virtual ones supply, and
 * return a new vector on each call. The concrete class mostly passes on references to the
 * configuration, but keeps a trimmed copy of the constructable areas.
 */
#include "game/areas/startup/areas_model.h"

#include <algorithm>

#include "core/logging/guard.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {
namespace {

// Takes the first list by value, so appending leaves the caller's list alone. Duplicates stay: A,
// B joined with B, C gives A, B, B, C.
AreaIds Joined(AreaIds first, const AreaIds& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Keeps the order of the first list and drops repeats: B, A, B shared with A, B gives B, A.
AreaIds Shared(const AreaIds& first, const AreaIds& second) {
    AreaIds shared;
    for (const AreaId id : first) {
        if (Contains(second, id) && !Contains(shared, id)) shared.push_back(id);
    }
    return shared;
}

// The front is read only when the guard has accepted a non-empty list. For an empty one the result
// is AreaGlossary::None, unless the guard throws.
AreaId FirstOf(const AreaIds& ids, std::string_view rule) {
    return Guard::IsFalse(ids.empty(), rule) ? ids.front() : AreaGlossary::None;
}

}  // namespace

bool Contains(const AreaIds& ids, AreaId id) {
    return std::ranges::find(ids, id) != ids.end();
}

AreaIds IQuorvelAreasModel::StandardStatsAreas() const {
    AreaIds ids = Joined(Facilities(), Classrooms());
    // Needed because an area can be listed as a facility and also as a bus stop, hallway or
    // cafeteria. The areas that remain keep their order.
    std::erase_if(ids, [this](AreaId id) {
        return Contains(BusStops(), id) || Contains(Hallways(), id) || Contains(Cafeterias(), id);
    });
    return ids;
}

AreaIds IQuorvelAreasModel::StandardStatsAreasThatAllowWc() const {
    return Joined(Hallways(), Cafeterias());
}

AreaIds IQuorvelAreasModel::InitialClassrooms() const {
    // The result follows the order of the initial areas, not that of the classrooms.
    return Shared(InitialAreas(), Classrooms());
}

AreaIds IQuorvelAreasModel::InitialFacilities() const {
    return Shared(InitialAreas(), Facilities());
}

AreaIds IQuorvelAreasModel::ConstructableClassrooms() const {
    return Shared(ConstructableAreas(), Classrooms());
}

AreaIds IQuorvelAreasModel::ConstructableFacilities() const {
    return Shared(ConstructableAreas(), Facilities());
}

AreaIds IQuorvelAreasModel::TeacherAreas() const {
    return Joined(Classrooms(), TeacherRooms());
}

AreaId IQuorvelAreasModel::TeacherRoomId() const {
    return FirstOf(TeacherRooms(), "TeacherRooms.Count > 0");
}

AreaId IQuorvelAreasModel::HallwayId() const {
    return FirstOf(Hallways(), "Hallways.Count > 0");
}

AreaId IQuorvelAreasModel::BusStopId() const {
    return FirstOf(BusStops(), "BusStops.Count > 0");
}

AreaId IQuorvelAreasModel::WcId() const {
    return FirstOf(Wcs(), "Wcs.Count > 0");
}

AreaId IQuorvelAreasModel::CafeteriaId() const {
    return FirstOf(Cafeterias(), "Cafeterias.Count > 0");
}

// The configuration is read-only here, so the list is copied before it is trimmed. Deps comes
// first as a base class, which makes _config usable in the initializer.
QuorvelAreasModel::QuorvelAreasModel(Deps deps) : Deps(deps), _constructableAreas(_config.ConstructableAreas()) {
    // Removes every occurrence, and does nothing in a school without this classroom.
    std::erase(_constructableAreas, AreaGlossary::Classroom1);
}

const AreaIds& QuorvelAreasModel::InitialAreas() const {
    return _config.InitialActiveAreas;
}

const AreaIds& QuorvelAreasModel::Classrooms() const {
    return _config.Classrooms;
}

const AreaIds& QuorvelAreasModel::Facilities() const {
    return _config.Facilities;
}

const AreaIds& QuorvelAreasModel::DespawnLocations() const {
    return _config.DespawnLocations;
}

const AreaIds& QuorvelAreasModel::BusStops() const {
    return _config.BusStops;
}

const AreaIds& QuorvelAreasModel::Hallways() const {
    return _config.Hallways;
}

const AreaIds& QuorvelAreasModel::TeacherRooms() const {
    return _config.TeacherRooms;
}

const AreaIds& QuorvelAreasModel::Cafeterias() const {
    return _config.Cafeterias;
}

const AreaIds& QuorvelAreasModel::Wcs() const {
    return _config.Wcs;
}

// Returns by value because TeacherAreas builds its list on the spot. Any id that is not a cook's
// falls to the teacher areas, without a check that it belongs to a teacher.
AreaIds QuorvelAreasModel::AreasByStaffId(Guid staffId) const {
    return _facilitiesConfig.IsCook(staffId) ? Cafeterias() : TeacherAreas();
}

}  // namespace homeroom
