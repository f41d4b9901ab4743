/*
 * Answers bonus queries from a cache per area, filled on first request and emptied when a day
 * starts.
 */
#include "game/characters/staff/staff_stat_bonus_model.h"

#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {

StaffStatBonusModel::StaffStatBonusModel(Deps deps) : Deps(deps) {
    _dailyCycleModel.StartDay()
        .Subscribe([this] {
            // The watchers go with the cache, or one from yesterday could erase an entry made
            // today.
            _areaCache.clear();
            _watchers.Reset();
        })
        .AddTo(_disposer);
}

float StaffStatBonusModel::StatBonusByArea(AreaId areaId, StudentStatKind statKind) {
    const Bonuses& bonuses = BonusesOf(areaId);
    const auto found = bonuses.find(statKind);
    return found == bonuses.end() ? 0 : found->second;
}

const StaffStatBonusModel::Bonuses& StaffStatBonusModel::BonusesOf(AreaId areaId) {
    // An area without a teacher keeps its empty entry, so it yields 0 until the next day even if a
    // teacher arrives meanwhile.
    const auto [entry, isNew] = _areaCache.try_emplace(areaId);
    const IStaffPersistence* teacher = isNew ? _teachers.ByAssignedArea(areaId) : nullptr;
    if (!teacher) return entry->second;

    // One change is enough, because the next request refills the entry and subscribes again.
    teacher->AssignedArea().Changes().Take(1).Subscribe([this, areaId] { _areaCache.erase(areaId); }).AddTo(_watchers);
    for (const auto& [kind, level] : teacher->StatBonusLevels()) {
        entry->second[kind] = _config.StatBonusPercentageForLevel(level);
    }
    return entry->second;
}

}  // namespace homeroom
