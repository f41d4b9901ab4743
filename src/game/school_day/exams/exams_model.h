#pragma once

#include <optional>
#include <vector>

#include "game/characters/stats/student_stat_kind.h"

namespace homeroom {

class ITotalKnowledgeProvider;

/// One subject's result, out of 100.
struct SubjectScore {
    StudentStatKind Kind = StudentStatKind::Literature;
    double Score = 0;
    double PreviousScore = 0;
};

struct ExamsDto {
    /// Empty for a level's first exam: earlier ones are not remembered.
    std::optional<double> PreviousTotalScore;
    double CurrentTotalScore = 0;
    std::vector<SubjectScore> PartialScores;
};

class IExamsModel {
public:
    virtual ~IExamsModel() = default;

    /// Scores what the students know now. A slight drop in a subject is forgiven.
    virtual ExamsDto MakeExams() = 0;
};

struct ExamsModelDeps {
    ITotalKnowledgeProvider& _totalKnowledgeProvider;
};

class ExamsModel final : public IExamsModel, private ExamsModelDeps {
public:
    using Deps = ExamsModelDeps;
    explicit ExamsModel(Deps deps) : Deps(deps) {}

    ExamsDto MakeExams() override;

private:
    double PreviousScoreOf(StudentStatKind kind) const;

    std::optional<ExamsDto> _previousExams;
};

}  // namespace homeroom
