/*
 * Keeps which upgradeable area is selected and signals when its statistics should be shown.
 * Requests by id and steps to a neighbour both end in Show.
 */
#include "game/missions/statistics/area_panel/area_statistics_model.h"

#include "game/areas/upgrades/upgradeable_area_model.h"
#include "platform/text/format.h"

namespace homeroom {

void AreaStatisticsModel::Initialize() {
    const auto show = [this](AreaId id) {
        const auto& areas = _upgradeableAreas.UpgradeableAreas();
        const auto found = std::ranges::find(areas, id, &IUpgradeableAreaModel::Id);
        // An id that is not in the pool is ignored and the selection stays.
        if (found != areas.end()) Show(static_cast<int>(found - areas.begin()));
    };
    _trigger.OnShowArea().Subscribe(show).AddTo(_disposer);
}

const IUpgradeableAreaModel& AreaStatisticsModel::SelectedArea() const {
    const auto& areas = _upgradeableAreas.UpgradeableAreas();
    if (_selected >= areas.Count()) {
        throw ArgumentException(text::Format("No UpgradableAreaModel for index {0}", _selected));
    }
    return *areas[_selected];
}

void AreaStatisticsModel::Show(int index) {
    const int count = _upgradeableAreas.UpgradeableAreas().Count();
    if (count == 0) return;
    // With 5 areas, index -1 becomes 4 and index 5 becomes 0. The selection is set before the
    // signal, because listeners read SelectedArea in response.
    _selected = (index + count) % count;
    _showAreaStatistics.OnNext();
}

}  // namespace homeroom
