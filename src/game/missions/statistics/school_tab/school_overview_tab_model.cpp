/*
 * Builds the averages in two layers: students' stats into one average per class, then those class
 * averages into one for the school. All of them are live properties bound to the disposer.
 */
#include "game/missions/statistics/school_tab/school_overview_tab_model.h"

#include "game/characters/stats/student_stat_kind_lists.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/characters/students/student_data.h"
#include "game/missions/statistics/cells/figures.h"
#include "game/school_day/classes/class_entity.h"

namespace homeroom {

SchoolOverviewTabModel::SchoolOverviewTabModel(Deps deps, IDisposer& disposer) : Deps(deps) {
    for (const StudentStatKind kind : _statKindLists.SchoolViewStats()) {
        // Creates the row even if there are no classes, so each kind is present in both maps.
        auto& row = AverageClassStatValueByStatKind[kind];
        std::vector<Average> averages;
        for (const auto& schoolClass : _classes.Elements()) {
            averages.push_back(ClassAverage(schoolClass->Id(), kind, disposer));
            row.append(schoolClass->Id(), averages.back());
        }
        // Classes of 10 students at 50 and 2 students at 100 give 75, not the 58.3 of a mean over
        // students.
        AverageStudentStatByStatKind.append(kind, AverageOf<double>(averages, disposer));
    }
}

SchoolOverviewTabModel::Average SchoolOverviewTabModel::ClassAverage(ClassId id, StudentStatKind kind,
                                                                     IDisposer& disposer) const {
    std::vector<rx::ReadOnlyProperty<float>> stats;
    // The students are listed once, so one who joins the class later is not counted.
    for (const Guid student : _studentData.StudentsByClassId(id)) {
        stats.push_back(_stores.ByIdOrCreate(student).GetStat(kind));
    }
    return AverageOf<double>(stats, disposer);
}

}  // namespace homeroom
