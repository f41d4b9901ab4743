/*
 * Links an item that extends idle time to the seconds it adds. The rows are read from JSON and
 * keyed by type, and the item model finds its row through its own sub-type.
 */
#pragma once

#include <vector>

#include "game/economy/game_items/game_item_model.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

/// The sub-type of an item that raises the cap on idle time.
enum class IdleTimeExtensionType { Small = 1, Medium = 2, Large = 3, ExtaLarge = 4 };
ENUM_NAMES(IdleTimeExtensionType, Small, Medium, Large, ExtaLarge);

struct IdleTimeExtensionsEntity {
    // The member hides the enum of the same name inside this struct, so the type has to be written
    // with its namespace.
    homeroom::IdleTimeExtensionType IdleTimeExtensionType = homeroom::IdleTimeExtensionType::Small;
    double Seconds = 0;
    JSON_FIELDS(IdleTimeExtensionType, Seconds);
};

class IdleItemExtensionData {
public:
    explicit IdleItemExtensionData(const std::vector<IdleTimeExtensionsEntity>& rows);

    // Throws for a type that has no row.
    double GetExtensionTimeInSeconds(IdleTimeExtensionType type) const { return _rows.at(type).Seconds; }

private:
    OrderedMap<IdleTimeExtensionType, IdleTimeExtensionsEntity> _rows;
};

struct IdleTimeExtensionGameItemModelDeps {
    const IdleItemExtensionData& _data;
};

class IdleTimeExtensionGameItemModel final : public GameItemModel, private IdleTimeExtensionGameItemModelDeps {
public:
    using Deps = IdleTimeExtensionGameItemModelDeps;
    IdleTimeExtensionGameItemModel(Deps deps, const GameItemPersistence& persistence, IDisposer& disposer)
        : GameItemModel(persistence, disposer), Deps(deps) {}

    // The sub-type is cast unchecked: 3 becomes `Large`, and a number without a row throws in the
    // lookup.
    double ExtensionTimeInSeconds() const { return _data.GetExtensionTimeInSeconds(IdleTimeExtensionType(SubType())); }
};

}  // namespace homeroom
