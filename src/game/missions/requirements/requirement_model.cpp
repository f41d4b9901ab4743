/*
 * Holds the shared machinery of the requirement models and the simple kinds built on it. A kind
 * passes a stream to one of the recording helpers, which writes to the saved progress; the met
 * flag is derived from that progress and never set directly. Subscriptions go to the disposer from
 * the setup, so a model stops recording when its owner ends.
 */
#include "game/missions/requirements/requirement_model.h"

#include "game/missions/persistence/mission_persistence.h"

namespace homeroom {

// Combines the latest flag of each requirement, so one that was met and then lapsed holds the
// result back until it is met again.
rx::Observable<> WhenAllMet(const RequirementModels& requirements) {
    std::vector<rx::Observable<bool>> flags;
    for (const auto& requirement : requirements) {
        flags.push_back(requirement->RequirementMet());
    }
    return rx::CombineLatest(flags)
        .Where([](const std::vector<bool>& met) { return std::ranges::all_of(met, std::identity()); })
        .Take(1)
        .AsUnit();
}

// The flag is built from _persistence and _disposer, which are declared before it and so
// initialised first. It can fall back to false if the progress drops below the required value.
RequirementModel::RequirementModel(const RequirementSetup& setup, double requiredValue)
    : _persistence(setup.Persistence),
      _disposer(setup.Disposer),
      _row(setup.Row),
      _requiredValue(requiredValue),
      _isMet(_persistence.Progress()
                 .Select([requiredValue](double progress) { return progress >= requiredValue; })
                 .ToReadOnlyProperty(_disposer)) {}

rx::ReadOnlyProperty<double> RequirementModel::Progress() const {
    return _persistence.Progress();
}

void RequirementModel::Record(const rx::Observable<double>& progress) {
    progress.Subscribe([this](double value) { _persistence.SetProgress(value); }).AddTo(_disposer);
}

// For a required value of 100, a reading of 250 is saved as 100.
void RequirementModel::RecordCapped(const rx::Observable<double>& progress) {
    Record(progress.Select([this](double value) { return std::min(value, _requiredValue); }));
}

// Reads the saved progress anew for each amount, so counting goes on from what an earlier session
// saved.
void RequirementModel::Accumulate(const rx::Observable<double>& amounts) {
    Record(amounts.Select([this](double amount) { return Progress().Value() + amount; }));
}

AutoCompleteRequirementModel::AutoCompleteRequirementModel(const RequirementSetup& setup) : RequirementModel(setup, 1) {
    _persistence.SetProgress(1);
}

DoubleRequirementModel::DoubleRequirementModel(const RequirementSetup& setup,
                                               const rx::ReadOnlyProperty<double>& statistic)
    : RequirementModel(setup) {
    RecordCapped(statistic);
}

DoubleDeltaRequirementModel::DoubleDeltaRequirementModel(const RequirementSetup& setup,
                                                         const rx::ReadOnlyProperty<double>& statistic)
    : RequirementModel(setup) {
    // Pairwise needs two values, so the first one is just the baseline: readings of 100, 130 and
    // 150 add 30 and then 20.
    Accumulate(statistic.Pairwise().Select([](const rx::Pair<double>& step) { return step.Current - step.Previous; }));
}

IncrementalProgressRequirementModel::IncrementalProgressRequirementModel(const RequirementSetup& setup,
                                                                         const rx::Observable<>& events)
    : RequirementModel(setup) {
    Accumulate(events.Select([] { return 1.0; }));
}

}  // namespace homeroom
