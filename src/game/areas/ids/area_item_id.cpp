/*
 * Builds and prints item ids, reporting numbers below 1 through `Guard`; the default constructor's
 * 0 does not pass this check.
 */
#include "game/areas/ids/area_item_id.h"

#include <fmt/core.h>

#include "core/logging/guard.h"

namespace homeroom {

AreaItemId::AreaItemId(int itemId, homeroom::AreaId areaId) : ItemId(itemId), AreaId(areaId) {
    if (itemId < 1) Guard::ForceFailure("Failed at AreaItemId is zero or negative");
}

std::string AreaItemId::ToString() const {
    return fmt::format("ItemId[Area: {} Item: {}]", AreaId.Value(), ItemId);
}

}  // namespace homeroom
