/*
 * Exposes the saved school, prestige levels and reward flag as observable properties and plain
 * accessors. The constructor repairs the record, then ties the school property to it. A school
 * change loads that school's level into the level property, and a level change is written back
 * under the school that is current at that moment.
 */
#include "game/school_day/progress/progress_persistence.h"

#include "core/logging/logger.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/progress/progress_savegame.h"

namespace homeroom {

ProgressPersistence::ProgressPersistence(Deps deps) : Deps(deps) {
    // Has to come first: `GetPrestigeLevel` uses `at`, which throws for a school without an entry,
    // and the repair gives each known school one.
    RepairRecord();
    _currentSchoolId = rx::Persisted(_savegame.CurrentSchoolId, _disposer);
    _currentSchoolId.Subscribe([this](SchoolId id) { _currentPrestigeLevel.SetValue(GetPrestigeLevel(id)); })
        .AddTo(_disposer);
    _currentPrestigeLevel.Subscribe([this](int level) { _savegame.PrestigeLevel[_currentSchoolId.Value()] = level; })
        .AddTo(_disposer);
}

int ProgressPersistence::GetPrestigeLevel(SchoolId id) const {
    return _savegame.PrestigeLevel.at(id);
}

bool ProgressPersistence::ShouldShowPrestigeReward() const {
    return _savegame.ShowPrestigeReward;
}

void ProgressPersistence::SetShowPrestigeReward(bool show) {
    _savegame.ShowPrestigeReward = show;
}

void ProgressPersistence::RepairRecord() {
    if (std::ranges::count(SchoolGlossary::All, _savegame.CurrentSchoolId) == 0) {
        _logger.Error("The savegame names {0}, which does not exist", _savegame.CurrentSchoolId);
        _savegame.CurrentSchoolId = SchoolGlossary::FirstSchool;
    }
    for (const SchoolId school : SchoolGlossary::All) {
        // Adds level 1 only where the school has no entry. With a maximum of 5, a stored 0 becomes
        // 1 and a stored 7 becomes 5.
        int& level = _savegame.PrestigeLevel.try_emplace(school, 1).first->second;
        const int nearest = std::clamp(level, 1, _config.MaxPrestigeLevel(school));
        if (nearest != level) _logger.Error("{0} has no prestige level {1}", school, level);
        level = nearest;
    }
}

}  // namespace homeroom
