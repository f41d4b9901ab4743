/*
 * Builds both stat lists once, from the area config, and picks between them by type.
 */
#include "game/characters/stats/student_stat_kind_lists.h"

#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

const std::vector<StudentStatKind>& IStudentStatKindLists::GetStatKindsFromType(StudentStatKindType type) const {
    if (type == StudentStatKindType::Knowledge) return KnowledgeStats();
    if (type == StudentStatKindType::SchoolView) return SchoolViewStats();
    throw ArgumentOutOfRangeException("type");
}

StudentStatKindLists::StudentStatKindLists(Deps deps) {
    for (const AreaDescription& area : deps._areasConfig.AreaDescriptions) {
        if (area.Type == AreaType::Classroom && area.StatsDescription) {
            // Follows the config's order and keeps repeats.
            _knowledgeList.push_back(area.StatsDescription->StudentStatKind);
        }
    }
    // Copied only after the loop has filled the first list: Math, Art becomes Math, Art,
    // Happiness.
    _schoolViewList = _knowledgeList;
    _schoolViewList.push_back(StudentStatKind::Happiness);
}

}  // namespace homeroom
