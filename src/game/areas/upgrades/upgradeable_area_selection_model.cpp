/*
 * Picks the item that is selected along with an area.
 */
#include "game/areas/upgrades/upgradeable_area_selection_model.h"

#include "game/areas/upgrades/upgradeable_area_model.h"

namespace homeroom {

void UpgradeableAreaSelectionModel::SelectArea(IUpgradeableAreaModel& area) {
    const auto& items = area.Items();
    auto item = std::ranges::find(items, _preselectedItem, &IUpgradeableAreaItemModel::ItemOrder);
    if (item == items.end()) item = items.begin();
    // Set before the area, so that observers of the area already find its item. An area without
    // items gives null.
    SelectItem(item == items.end() ? nullptr : *item);
    _selectedArea.SetValueAndForceNotify(&area);
    _preselectedItem = FirstItemOrder;
}

void UpgradeableAreaSelectionModel::SelectArea(AreaId id) {
    SelectArea(_pool.UpgradeableAreaById(id));
}

}  // namespace homeroom
