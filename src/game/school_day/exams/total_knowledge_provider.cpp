/*
 * Keeps one live average for each knowledge stat. The constructor creates the averages, and each
 * start of a day connects them to the stats of the students then enrolled. Exams read them through
 * read-only properties, which go on following the knowledge as it changes.
 */
#include "game/school_day/exams/total_knowledge_provider.h"

#include <numeric>

#include "game/characters/stats/student_stat_kind_lists.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/characters/students/student_data.h"
#include "game/school_day/classes/class_entity.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {
namespace {

double MeanOf(const std::vector<float>& values) {
    // The start value 0.0 makes the sum run in double; an integer 0 would cut off the fraction at
    // each addition.
    return static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size()));
}

}  // namespace

TotalKnowledgeProvider::TotalKnowledgeProvider(Deps deps) : Deps(deps) {
    // FollowStudents only walks the entries made here, so a stat missing from the list would never
    // get an average. Until the first day starts they read 0.
    for (const StudentStatKind kind : _statKindLists.KnowledgeStats()) {
        _averageSchoolKnowledge.try_emplace(kind, 0.0);
    }
    _dailyCycleModel.StartDay().Subscribe([this] { FollowStudents(); }).AddTo(_disposer);
}

KnowledgeAverages TotalKnowledgeProvider::MakeAverageSchoolKnowledge() const {
    KnowledgeAverages averages;
    for (const auto& [kind, average] : _averageSchoolKnowledge) {
        averages.append(kind, average);
    }
    return averages;
}

void TotalKnowledgeProvider::FollowStudents() {
    // Ends the previous day's connections first, or yesterday's students would go on writing to
    // the same averages.
    _dayLifecycle.Reset();
    for (const auto& [kind, average] : _averageSchoolKnowledge) {
        average.Follow(rx::CombineLatest(StatsOfAllStudents(kind)).Select(&MeanOf)).AddTo(_dayLifecycle);
    }
}

// Lists the students as they are at the time of the call, so one who joins a class later counts
// from the next day's start.
std::vector<rx::ReadOnlyProperty<float>> TotalKnowledgeProvider::StatsOfAllStudents(StudentStatKind kind) const {
    std::vector<rx::ReadOnlyProperty<float>> stats;
    for (const auto& schoolClass : _classes.Elements()) {
        for (const Guid student : _studentData.StudentsByClassId(schoolClass->Id())) {
            // The pass for the first stat makes any missing store, and those for the other stats
            // find it.
            stats.push_back(_studentStores.ByIdOrCreate(student).GetStat(kind));
        }
    }
    return stats;
}

}  // namespace homeroom
