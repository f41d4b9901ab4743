/*
 * Gathers the stats of one class by student, and a live mean of each stat over the class.
 */
#include "game/missions/statistics/class_tab/class_overview_model.h"

#include "game/characters/stats/student_stat_kind_lists.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/characters/students/student_data.h"
#include "game/missions/statistics/cells/figures.h"

namespace homeroom {

ClassOverviewModel::ClassOverviewModel(Deps deps, homeroom::ClassId id, IDisposer& disposer) : ClassId(id) {
    const std::vector<Guid> students = deps._studentData.StudentsByClassId(id);
    // Kinds on the outside give every student the same order of stats, which the table's columns
    // rely on.
    for (const StudentStatKind kind : deps._statKindLists.SchoolViewStats()) {
        std::vector<rx::ReadOnlyProperty<float>> stats;
        for (const Guid student : students) {
            stats.push_back(deps._stores.ByIdOrCreate(student).GetStat(kind));
            StatsByStudent[student].append(kind, stats.back());
        }
        // A class without students still gets its averages, which stay at 0.
        AverageByStatKind.append(kind, AverageOf<float>(stats, disposer));
    }
}

}  // namespace homeroom
