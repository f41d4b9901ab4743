#pragma once

#include "game/missions/requirements/requirement_model.h"

/// The requirements that name an area. While it is unbuilt, or in another school, they keep their saved progress.
namespace homeroom {

class IConstructableAreaPersistenceRepository;
class IQuorvelAreasModel;
class IUpgradeableAreaItemData;
class IUpgradeableAreasPersistence;

class BuildRoomRequirementModel final : public RequirementModel {
public:
    struct Deps {
        IConstructableAreaPersistenceRepository& _constructions;
    };
    BuildRoomRequirementModel(Deps deps, const RequirementSetup& setup);
};

struct ItemsRequirementModelDeps {
    IConstructableAreaPersistenceRepository& _constructions;
    IQuorvelAreasModel& _areasModel;
    IUpgradeableAreaItemData& _itemData;
    IUpgradeableAreasPersistence& _itemLevels;
};

/// Counts an area's items of one kind that have reached a level.
class ItemsRequirementModel : public RequirementModel, private ItemsRequirementModelDeps {
public:
    using Deps = ItemsRequirementModelDeps;

protected:
    ItemsRequirementModel(Deps deps, const RequirementSetup& setup, double count, int level);

private:
    void CountItems(AreaId areaId, int level);
};

class BuyItemsRequirementModel final : public ItemsRequirementModel {
public:
    BuyItemsRequirementModel(Deps deps, const RequirementSetup& setup)
        : ItemsRequirementModel(deps, setup, setup.Row.RequiredValue, 1) {}
};

class UpgradeItemsRequirementModel final : public ItemsRequirementModel {
public:
    UpgradeItemsRequirementModel(Deps deps, const RequirementSetup& setup)
        : ItemsRequirementModel(deps, setup, setup.Row.Amount, int(setup.Row.RequiredValue)) {}
};

}  // namespace homeroom
