/*
 * Counts school days down to the next exam and holds it when the countdown runs out. The scores
 * become the reputation, the funding is read before and after that change, and the differences go
 * to the results trigger. The countdown lives in memory and is mirrored to the persistence, so
 * that it survives a restart.
 */
#include "game/school_day/exams/exams_frequency_model.h"

#include "game/characters/stats/student_stat_model.h"
#include "game/economy/funding/funding_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/exams/exam_results_trigger.h"
#include "game/school_day/exams/exams_persistence.h"
#include "game/school_day/progress/prestige_cost_model.h"
#include "game/school_day/reputation/reputation_model.h"

namespace homeroom {
namespace {

constexpr TimeSpan ExamBeforeDayEnd = TimeSpan::FromMinutes(15);
// Both times count back from the day's end, so this one has to stay the larger to fire before the
// exam.
constexpr TimeSpan PreExamBeforeDayEnd = TimeSpan::FromMinutes(16);

}  // namespace

void ExamsFrequencyModel::Initialize() {
    const int storedDays = _examsPersistence.RemainingDaysUntilExam().Value();
    // A negative stored value starts a full period. With 3 stored, memory keeps 3 and 2 is saved
    // below; CountDay later takes 3 to 2 and saves 2 again, so a finished day is not counted
    // twice.
    _remainingDays = storedDays < 0 ? DaysPerExam : storedDays;
    // A day that is left unfinished counts as well.
    _examsPersistence.SetRemainingDaysUntilExam(_remainingDays - 1);

    _dailyCycleModel.ObservableOfTimeBeforeDayEnd(ExamBeforeDayEnd).Subscribe([this] { CountDay(); }).AddTo(_disposer);
}

rx::Observable<> ExamsFrequencyModel::PreExamTrigger() const {
    return _dailyCycleModel.ObservableOfTimeBeforeDayEnd(PreExamBeforeDayEnd);
}

void ExamsFrequencyModel::CountDay() {
    // Tests for zero or less, because a countdown loaded as 0 goes to -1 here and still has to
    // bring the exam.
    if (--_remainingDays <= 0) {
        PerformExams();
        // Must follow PerformExams, which scores the knowledge that is wiped here.
        for (const auto& student : _studentStatModels.Elements().Snapshot()) {
            student->ResetKnowledge();
        }
        _remainingDays = DaysPerExam;
    }
    _examsPersistence.SetRemainingDaysUntilExam(_remainingDays);
}

void ExamsFrequencyModel::PerformExams() {
    const ExamsDto exams = _examsModel.MakeExams();
    // With a total of 62.5 and an offset of 10 the reputation becomes 72.5. Coming from 60, the
    // published change is 12.5.
    const double reputation = exams.CurrentTotalScore + _prestigeCostProvider.ReputationOffset();
    const double oldReputation = _reputationModel.Reputation().Value();
    const double oldFunding = _fundingModel.CurrentFundings().Value();

    _reputationModel.ChangeReputation(reputation);
    _examsPersistence.SetExamResults(exams.CurrentTotalScore);

    // Read again only after ChangeReputation, since the difference from oldFunding is what the
    // exam has brought.
    const double funding = _fundingModel.CurrentFundings().Value();
    _examResultsTrigger.PublishResults({
        .FundingsChange = funding - oldFunding,
        .CurrentFundings = funding,
        .ReputationsChange = reputation - oldReputation,
        .CurrentReputation = reputation,
        .ReputationForNextFundingIncrease = _fundingModel.ReputationForNextFundingIncrease().Value(),
        .ExamDetails = exams.PartialScores,
    });
}

}  // namespace homeroom
