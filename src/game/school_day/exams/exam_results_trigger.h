#pragma once

#include "game/school_day/exams/exams_model.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IExamResultsVisibilityModel;

/// What an exam has changed. Funding is by the game hour.
struct ExamResultsPanelDto {
    double FundingsChange = 0;
    double CurrentFundings = 0;
    double ReputationsChange = 0;
    double CurrentReputation = 0;
    std::optional<double> ReputationForNextFundingIncrease;
    std::vector<SubjectScore> ExamDetails;
};

/// Holds an exam's results back until there is room for them. Newer results replace those that still wait.
class IExamResultsTrigger {
public:
    virtual ~IExamResultsTrigger() = default;

    virtual void PublishResults(const ExamResultsPanelDto& results) = 0;
    virtual rx::Observable<ExamResultsPanelDto> ShowResults() const = 0;
};

struct ExamResultsTriggerDeps {
    IDisposer& _disposer;
    IExamResultsVisibilityModel& _visibilityModel;
};

class ExamResultsTrigger final : public IExamResultsTrigger, private ExamResultsTriggerDeps {
public:
    using Deps = ExamResultsTriggerDeps;
    explicit ExamResultsTrigger(Deps deps) : Deps(deps) { _wait.AddTo(_disposer); }

    void PublishResults(const ExamResultsPanelDto& results) override;
    rx::Observable<ExamResultsPanelDto> ShowResults() const override { return _showResults; }

private:
    rx::SerialDisposable _wait;
    rx::Subject<ExamResultsPanelDto> _showResults;
};

}  // namespace homeroom
