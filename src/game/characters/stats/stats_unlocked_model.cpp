/*
 * Derives the unlocked stats from the school's stats areas, rebuilding the whole list through a
 * ticker task when their number changes.
 */
#include "game/characters/stats/stats_unlocked_model.h"

#include "game/areas/stats/stats_area_model.h"
#include "game/school_day/schools/school_areas_config.h"
#include "game/school_day/tickers/unique_one_offs_ticker.h"

namespace homeroom {

StatsUnlockedModel::StatsUnlockedModel(Deps deps) : Deps(deps) {
    _statsAreaModelPool.StatsAreas()
        .ObserveCountChanged(true)
        .Subscribe([this] { _uniqueOneOffsTicker.SetTask("StatsUnlockedModel", [this] { Recalculate(); }); })
        .AddTo(_disposer);
}

void StatsUnlockedModel::Recalculate() {
    _unlockedStatKinds.Clear();
    for (const auto& area : _statsAreaModelPool.StatsAreas()) {
        const StudentStatKind kind = _areasConfig.StatsAreaDescriptionById(area->Id()).StudentStatKind;
        // Happiness is skipped here because it is added after the loop in any case. Areas for
        // Math, Math and Happiness give Math, Happiness.
        if (kind != StudentStatKind::Happiness && !_unlockedStatKinds.Contains(kind)) _unlockedStatKinds.Add(kind);
    }
    _unlockedStatKinds.Add(StudentStatKind::Happiness);
}

}  // namespace homeroom
