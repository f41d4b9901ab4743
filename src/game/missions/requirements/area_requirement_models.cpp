/*
 * Keeps the progress of requirements about a room and about the items in it. A room requirement
 * waits until its area is constructed and then records 1. An item requirement waits in the same
 * way, except for an initial area, and then follows the levels of the matching items. Nothing is
 * written during the wait, so the saved progress stands.
 */
#include "game/missions/requirements/area_requirement_models.h"

#include "extensions/reactive_extensions.h"
#include "game/areas/construction/constructable_area_persistence.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/missions/persistence/mission_persistence.h"

namespace homeroom {
namespace {

/// Waits for the record rather than asking for it, which would give the current school one for another's area.
rx::Observable<> WhenBuilt(IConstructableAreaPersistenceRepository& constructions, AreaId area) {
    using Record = std::shared_ptr<ConstructableAreaPersistence>;
    // States beyond IsConstructed pass as well. Take(1) ends the watch at the first match, so
    // later changes of state have no effect.
    return ObserveEntries(constructions.Elements())
        .Where([area](const Record& record) { return record->Id == area; })
        .SelectMany([](const Record& record) { return record->ConstructionState; })
        .Where([](ConstructionStatus status) { return status >= ConstructionStatus::IsConstructed; })
        .Take(1)
        .AsUnit();
}

}  // namespace

BuildRoomRequirementModel::BuildRoomRequirementModel(Deps deps, const RequirementSetup& setup)
    : RequirementModel(setup) {
    Record(WhenBuilt(deps._constructions, Row().RequiredArea()).Select([] { return 1.0; }));
}

ItemsRequirementModel::ItemsRequirementModel(Deps deps, const RequirementSetup& setup, double count, int level)
    : RequirementModel(setup, count), Deps(deps) {
    const AreaId area = Row().RequiredArea();
    // An initial area is counted at once, without a look at its construction record.
    const auto whenThere =
        Contains(_areasModel.InitialAreas(), area) ? rx::Return(Unit()) : WhenBuilt(_constructions, area);
    whenThere.Subscribe([this, area, level] { CountItems(area, level); }).AddTo(_disposer);
}

// With item levels 3, 1 and 2 and a wanted level of 2, the progress becomes 2.
void ItemsRequirementModel::CountItems(AreaId areaId, int level) {
    // The area's own model, which makes these records too, may not have started yet.
    _itemLevels.AddNewArea(areaId);
    auto& area = _itemLevels.UpgradeableAreaPersistenceById(areaId);
    std::vector<rx::Observable<int>> levels;
    for (const AreaItemId item : _itemData.GetItemsByArea(areaId)) {
        if (_itemData.GetTypeByAreaItemId(item) != AreaItemVisualType(Row().SubType)) continue;
        // Comes before the lookup of the item's record in the next step.
        area.AddNewItem(item);
        levels.push_back(area.UpgradeableAreaItemPersistenceById(item).CurrentLevel());
    }

    // Drops the saved count first, so that it cannot remain if the combined levels yield no value.
    _persistence.SetProgress(0);
    Record(rx::CombineLatest(levels).Select([level](const std::vector<int>& reached) {
        return double(std::ranges::count_if(reached, [level](int itemLevel) { return itemLevel >= level; }));
    }));
}

}  // namespace homeroom
