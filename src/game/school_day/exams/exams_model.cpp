/*
 * Turns each subject's average knowledge into a score in steps of a tenth and adds the scores up.
 * The last exam is kept in memory, both to report the previous scores and to forgive slight drops,
 * so every call to MakeExams changes what the next one compares with.
 */
#include "game/school_day/exams/exams_model.h"

#include <cmath>

#include "extensions/enumerable_extensions.h"
#include "game/school_day/exams/total_knowledge_provider.h"

namespace homeroom {
namespace {

// In single precision both lie a hair above their value, so a sum of scores never falls just short of a threshold.
constexpr double ScoreStep = 0.1F;
// A drop of 1.1 is still forgiven, one of 1.2 is not.
constexpr double KeepExamValueLimit = 1.1F;

// An average of 72.68 gives 72.6. After a 73.5 that is a drop of 0.9, so 73.5 stands. The kept
// score is also the next exam's yardstick: a following 72.3 lies 1.2 below it and counts, so small
// drops cannot add up unnoticed.
double ScoreOf(double average, double previousScore) {
    const double score = std::floor(average * 10) * ScoreStep;
    const bool isSlightDrop = score < previousScore && previousScore - score < KeepExamValueLimit;
    return isSlightDrop ? previousScore : score;
}

}  // namespace

ExamsDto ExamsModel::MakeExams() {
    ExamsDto exams;
    if (_previousExams) exams.PreviousTotalScore = _previousExams->CurrentTotalScore;
    for (const auto& [kind, average] : _totalKnowledgeProvider.MakeAverageSchoolKnowledge()) {
        const double previousScore = PreviousScoreOf(kind);
        const double score = ScoreOf(average.Value(), previousScore);
        exams.PartialScores.push_back({kind, score, previousScore});
        exams.CurrentTotalScore += score;
    }
    // Replaced only after the loop, in which PreviousScoreOf still reads the exam before.
    _previousExams = exams;
    return exams;
}

// Gives 0 when there is no earlier score. No score from zero up lies below that, so the first
// exam's scores stand as they are.
double ExamsModel::PreviousScoreOf(StudentStatKind kind) const {
    if (!_previousExams) return 0;
    const auto previous =
        FirstOrEmpty(_previousExams->PartialScores, [&](const SubjectScore& subject) { return subject.Kind == kind; });
    return previous ? previous->Score : 0;
}

}  // namespace homeroom
