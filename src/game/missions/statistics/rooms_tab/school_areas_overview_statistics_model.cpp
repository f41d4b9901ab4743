/*
 * Averages the upgrade progress of the pool's areas, worked out afresh on each call.
 */
#include "game/missions/statistics/rooms_tab/school_areas_overview_statistics_model.h"

#include "game/areas/upgrades/upgradeable_area_model.h"

namespace homeroom {

const ISchoolAreasOverviewStatisticsModel::Areas& SchoolAreasOverviewStatisticsModel::CurrentAreas() const {
    return _upgradeableAreas.UpgradeableAreas();
}

// Two areas at 0.5 and 1.0 give 1.5 / 2 = 0.75.
float SchoolAreasOverviewStatisticsModel::SchoolProgress() const {
    // Without areas the division would be 0 / 0, a NaN that the clamp lets through.
    if (CurrentAreas().IsEmpty()) return 0;
    float sum = 0;
    for (const auto& area : CurrentAreas()) {
        sum += area->Progress().Value();
    }
    return std::clamp(sum / static_cast<float>(CurrentAreas().Count()), 0.0F, 1.0F);
}

}  // namespace homeroom
