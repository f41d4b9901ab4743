/*
 * Changes the current school and its prestige level, and reloads the game scene after each change.
 * The state itself lives in the persistence, from which the getters read. Both ways to prestige go
 * through `TryRaiseLevel`, and they differ only in whether a celebration is requested.
 */
#include "game/school_day/progress/progress_model.h"

#include "app/scenes/scene_management_service.h"
#include "core/logging/guard.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/progress/progress_persistence.h"

namespace homeroom {

rx::ReadOnlyProperty<SchoolId> ProgressModel::CurrentSchoolId() const {
    return _persistence.CurrentSchoolId();
}

rx::ReadOnlyProperty<int> ProgressModel::PrestigeLevel() const {
    return _persistence.CurrentPrestigeLevel();
}

int ProgressModel::GetPrestigeLevel(SchoolId id) const {
    return _persistence.GetPrestigeLevel(id);
}

bool ProgressModel::IsMaxPrestige(SchoolId id) const {
    // With three cost rows, level 2 can still rise and level 3 cannot. A saved level above the
    // table counts as the maximum too.
    return GetPrestigeLevel(id) >= _config.MaxPrestigeLevel(id);
}

void ProgressModel::ChangeCurrentSchoolIdTo(SchoolId id) {
    // Has to come before the reload, since models such as `PrestigeModel` read the current school
    // as they are constructed.
    _persistence.CurrentSchoolId().SetValue(id);
    _sceneManagementService.ReloadGameScene();
}

void ProgressModel::Prestige() {
    if (!TryRaiseLevel()) return;

    // The very first prestige is celebrated by a tutorial instead.
    const bool isFirst = CurrentSchoolId().Value() == SchoolGlossary::FirstSchool && PrestigeLevel().Value() == 2;
    // The level has been raised by now, so 2 means the step up from 1. The flag must be set before
    // the reload, because `PrestigeRewardTrigger` reads it as it initialises.
    if (!isFirst) _persistence.SetShowPrestigeReward(true);
    _sceneManagementService.ReloadGameScene();
}

void ProgressModel::CheatIncreasePrestige() {
    if (TryRaiseLevel()) _sceneManagementService.ReloadGameScene();
}

bool ProgressModel::TryRaiseLevel() {
    // A level beyond the last has no scene and no prices: the savegame would never load again.
    if (!Guard::IsFalse(IsMaxPrestige(CurrentSchoolId().Value()), "Already Max Prestige when trying to prestige")) {
        return false;
    }
    _persistence.CurrentPrestigeLevel().SetValue(PrestigeLevel().Value() + 1);
    // Comes after the new level is set, so listeners see the raised level, and before the callers
    // reload, so `PrestigeResetModel` can clear the school first.
    _prestigeRaised.OnNext();
    return true;
}

}  // namespace homeroom
