#pragma once

#include <compare>
#include <functional>
#include <string>

#include "game/areas/ids/area_id.h"
#include "platform/json/fields.h"

namespace homeroom {

/// Names a desk, a table or another item by its number within an area, counted from 1.
struct AreaItemId {
    int ItemId = 0;
    homeroom::AreaId AreaId;
    JSON_FIELDS(ItemId, AreaId);

    AreaItemId() = default;
    AreaItemId(int itemId, homeroom::AreaId areaId);

    std::string ToString() const;

    auto operator<=>(const AreaItemId&) const = default;
};

}  // namespace homeroom

template <>
struct std::hash<homeroom::AreaItemId> {
    size_t operator()(const homeroom::AreaItemId& id) const {
        return hash<homeroom::AreaId>()(id.AreaId) * 31 + hash<int>()(id.ItemId);
    }
};
