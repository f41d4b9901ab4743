/*
 * Unwraps the optional area and school of a requirement, and turns a missing one into a
 * ContentException that carries the requirement's id.
 */
#include "game/missions/data/mission_requirement.h"

#include "platform/base/errors.h"
#include "platform/text/format.h"

namespace homeroom {

AreaId MissionRequirementDto::RequiredArea() const {
    if (!AreaId) throw ContentException(text::Format("Mission {0} requires an AreaId to be set", Id));
    return *AreaId;
}

SchoolId MissionRequirementDto::RequiredSchool() const {
    if (!SchoolId) throw ContentException(text::Format("Mission {0} requires an SchoolId to be set", Id));
    return *SchoolId;
}

}  // namespace homeroom
