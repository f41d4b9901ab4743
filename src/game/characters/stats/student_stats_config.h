/*
 * Holds the icons of the stats as read from JSON, one string per kind.
 */
#pragma once

#include <string>

#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

struct StudentStatsConfig {
    OrderedMap<StudentStatKind, std::string> Icons;
    JSON_FIELDS(Icons);

    const std::string& GetStatIcon(StudentStatKind kind) const;

    // Once this has passed, GetStatIcon finds an icon for every defined kind.
    void Validate() const;
};

}  // namespace homeroom
