/*
 * Decides whether one school may be unlocked, and takes the player there. The constructor fetches
 * the school's saved record and derives a live flag from the reputation. `GoToSchool` consults
 * both, then hands the switch to the progress model.
 */
#include "game/school_day/overview/school_overview_item_model.h"

#include "app/analytics/analytics_bus.h"
#include "app/analytics/progression_milestone_payload_factory.h"
#include "core/logging/guard.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/schools/school_persistence.h"

namespace homeroom {

// The lambda keeps a reference to `config`, which must therefore live as long as the property. The
// bound is inclusive: with an `UnlockReputation` of 500, 499 gives false and 500 gives true.
SchoolOverviewItemModel::SchoolOverviewItemModel(Deps deps, const SchoolConfig& config, IDisposer& disposer)
    : Deps(deps),
      _school(_schools.ByIdOrCreate(config.SchoolId)),
      _canUnlock(_reputationModel.Reputation()
                     .Select([&config](double reputation) { return reputation >= config.UnlockReputation; })
                     .ToReadOnlyProperty(disposer)) {}

rx::ReadOnlyProperty<bool> SchoolOverviewItemModel::IsUnlocked() const {
    return _school.IsUnlocked();
}

void SchoolOverviewItemModel::GoToSchool() {
    if (!IsUnlocked().Value()) {
        if (!Guard::IsTrue(_canUnlock.Value(), "Unlocking while CanUnlock is false.")) return;
        _analyticsBus.Publish(_milestonePayloadFactory.CreateSchoolUnlocked(_school.Id()));
        _school.Unlock();
    }
    // Reached by schools that were already unlocked too. It reloads the game scene, so the unlock
    // has to be saved before it.
    _progressModel.ChangeCurrentSchoolIdTo(_school.Id());
}

}  // namespace homeroom
