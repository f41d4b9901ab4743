#pragma once

#include "platform/di/deps.h"
#include "platform/rx/observable.h"

namespace homeroom {

class IDailyCycleModel;
class IExamResultsTrigger;
class IExamsModel;
class IExamsPersistence;
class IFundingModel;
class IPrestigeCostProvider;
class IReputationModel;
class IStudentStatModelRepository;

class IExamsFrequencyModel {
public:
    /// The countdown starts here after each exam.
    static constexpr int DaysPerExam = 1;
    /// A stored countdown may put the next exam off, by no more than a week of school days: nothing in the game sets
    /// a longer one, and a million days would hold the reputation still for good.
    static constexpr int MostDaysUntilExam = 7;

    virtual ~IExamsFrequencyModel() = default;

    /// Fires every day, a game minute before the time of the exam.
    virtual rx::Observable<> PreExamTrigger() const = 0;
};

class IExamsFrequencyCheats {
public:
    virtual ~IExamsFrequencyCheats() = default;

    /// An exam out of turn, after which the students keep what they know.
    virtual void CheatPerformExams() = 0;
};

struct ExamsFrequencyModelDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycleModel;
    IExamsPersistence& _examsPersistence;
    IExamsModel& _examsModel;
    IExamResultsTrigger& _examResultsTrigger;
    IReputationModel& _reputationModel;
    IPrestigeCostProvider& _prestigeCostProvider;
    IFundingModel& _fundingModel;
    IStudentStatModelRepository& _studentStatModels;
};

/// Holds the exam shortly before the day ends. Its total replaces the school's reputation.
class ExamsFrequencyModel final : public IExamsFrequencyModel,
                                  public IExamsFrequencyCheats,
                                  public IInitializable,
                                  private ExamsFrequencyModelDeps {
public:
    using Deps = ExamsFrequencyModelDeps;
    explicit ExamsFrequencyModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::Observable<> PreExamTrigger() const override;
    void CheatPerformExams() override { PerformExams(); }

private:
    void CountDay();
    void PerformExams();

    int _remainingDays = 0;
};

}  // namespace homeroom
