#pragma once

#include <string>

#include "app/savegame/record_map.h"
#include "platform/base/guid.h"
#include "platform/json/fields.h"

namespace homeroom {

/// One cook or janitor; the facilities configuration says which, by its id.
struct JanitorSavegame {
    int VisualVariant = 0;
    /// Empty until one has been generated.
    std::string Name;
    int Level = 1;
    bool IsPremium = false;
    JSON_FIELDS(VisualVariant, Name, Level, IsPremium);
};

/// A school's cooks and janitors.
struct JanitorCollectionSavegame {
    RecordMap<Guid, JanitorSavegame> JanitorSavegames;
    JSON_FIELDS(JanitorSavegames);

    /// With the three that every school starts with.
    static JanitorCollectionSavegame Create();
};

}  // namespace homeroom
