/*
 * Wraps the raw item data so that prices depend on prestige. Lookups by item and by area are
 * forwarded unchanged.
 */
#pragma once

#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/school_day/progress/prestige_cost_model.h"

namespace homeroom {

struct UpgradeableAreaItemDataPrestigeDeps {
    IUpgradeableAreaItemDataRaw& _raw;
    IPrestigeCostProvider& _prestigeCostProvider;
};

/// The items' levels, at the prices of the current prestige level.
class UpgradeableAreaItemDataPrestige final : public IUpgradeableAreaItemData,
                                              private UpgradeableAreaItemDataPrestigeDeps {
public:
    using Deps = UpgradeableAreaItemDataPrestigeDeps;
    explicit UpgradeableAreaItemDataPrestige(Deps deps) : Deps(deps) {}

    const UpgradeableAreaItemDataObject* FindItem(AreaItemId id) const override { return _raw.FindItem(id); }
    const std::vector<AreaItemId>& GetItemsByArea(AreaId id) const override { return _raw.GetItemsByArea(id); }
    // The multiplier is read on each call, so the answer can differ after a prestige and a stored
    // price may be out of date. A raw cost of 200 at a multiplier of 1.5 gives 300; nothing is
    // rounded here.
    double GetCost(AreaItemId id, int level) const override {
        return _raw.GetCost(id, level) * _prestigeCostProvider.CostMultiplier();
    }
};

}  // namespace homeroom
