/*
 * Finds a subject's tone by way of the classroom that teaches it.
 */
#include "game/missions/statistics/cells/stat_tones.h"

#include "game/areas/descriptions/area_looks_config.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {
namespace {

constexpr auto HappinessTone = "gold";

}  // namespace

// The first classroom with the kind decides.
std::string StatTones::ToneOf(StudentStatKind kind) const {
    for (const AreaId classroom : _areasConfig.Classrooms) {
        if (_areasConfig.StatsAreaDescriptionById(classroom).StudentStatKind == kind) {
            return _looks.LookOf(_areasConfig.AreaDescriptionById(classroom)).Tone;
        }
    }
    // Reached by any kind that no classroom has, not by happiness alone.
    return HappinessTone;
}

}  // namespace homeroom
