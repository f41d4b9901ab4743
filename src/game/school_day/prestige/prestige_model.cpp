/*
 * Works out whether the school being played has enough reputation to prestige, as a flag that
 * follows the reputation.
 */
#include "game/school_day/prestige/prestige_model.h"

#include "game/school_day/progress/progress_config.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"

namespace homeroom {

// The active school is read just once. That holds because `ChangeCurrentSchoolIdTo` reloads the
// game scene.
PrestigeModel::PrestigeModel(Deps deps) : Deps(deps), _activeSchool(_progressModel.CurrentSchoolId().Value()) {
    const auto isEnough = [this](double reputation) {
        // The second test is needed: at the last level the required reputation is 0, which a
        // reputation of 0 would already meet.
        return reputation >= ReputationRequiredToPrestige(_activeSchool) &&
               !_progressModel.IsMaxPrestige(_activeSchool);
    };
    _canPrestigeActiveSchool = _reputationModel.Reputation().Select(isEnough).ToReadOnlyProperty(_disposer);
}

int PrestigeModel::ReputationRequiredToPrestige(SchoolId id) const {
    return _config.GetReputationNeededForNextLevel(id, _progressModel.GetPrestigeLevel(id));
}

rx::ReadOnlyProperty<bool> PrestigeModel::CanPrestige(SchoolId id) const {
    // The reputation is that of the school being played, so any other id gets a constant false.
    return id == _activeSchool ? _canPrestigeActiveSchool : rx::ReadOnlyProperty<bool>(false);
}

}  // namespace homeroom
