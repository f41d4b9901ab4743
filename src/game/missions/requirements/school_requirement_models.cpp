/*
 * Keeps the progress of requirements bound to one school. Each constructor checks once whether
 * that school is the current one, so a model does not follow a later switch and has to be made
 * anew. In another school the cash and reputation models record nothing, whereas the prestige
 * model records 0.
 */
#include "game/missions/requirements/school_requirement_models.h"

#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"

namespace homeroom {
namespace {

bool IsBeingPlayed(const MissionRequirementDto& row, const IProgressModel& progressModel) {
    return row.RequiredSchool() == progressModel.CurrentSchoolId().Value();
}

}  // namespace

HaveCashRequirementModel::HaveCashRequirementModel(Deps deps, const RequirementSetup& setup)
    : RequirementModel(setup), _isItsSchool(IsBeingPlayed(Row(), deps._progressModel)) {
    if (_isItsSchool) RecordCapped(deps._cashPersistence.Cash());
}

rx::ReadOnlyProperty<bool> HaveCashRequirementModel::RequirementMet() const {
    // The saved cash may already reach the required value, so in another school a constant false
    // replaces the base flag.
    return _isItsSchool ? RequirementModel::RequirementMet() : rx::ReadOnlyProperty<bool>(false);
}

ReachReputationRequirementModel::ReachReputationRequirementModel(Deps deps, const RequirementSetup& setup)
    : RequirementModel(setup) {
    // Unlike cash, a reputation saved as reached still counts as met in another school.
    if (IsBeingPlayed(Row(), deps._progressModel)) Record(deps._reputationModel.Reputation());
}

PrestigeRequirementModel::PrestigeRequirementModel(Deps deps, const RequirementSetup& setup)
    : RequirementModel(setup, 1) {
    // The current level would not do: while the school is being switched, it is briefly the other school's.
    const IProgressModel& progress = deps._progressModel;
    const bool isItsSchool = IsBeingPlayed(Row(), progress);
    // The emitted level is just a signal; the school's own level is looked up. For a row value of
    // 3, level 2 gives 0 and level 3 gives 1.
    Record(progress.PrestigeLevel().Select([this, &progress, isItsSchool] {
        return isItsSchool && progress.GetPrestigeLevel(Row().RequiredSchool()) >= Row().RequiredValue ? 1.0 : 0.0;
    }));
}

}  // namespace homeroom
