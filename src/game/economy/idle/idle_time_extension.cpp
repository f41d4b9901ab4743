/*
 * Keys the extension rows by their type, so that a sub-type leads straight to its row.
 */
#include "game/economy/idle/idle_time_extension.h"

#include "extensions/dictionary_extensions.h"

namespace homeroom {

IdleItemExtensionData::IdleItemExtensionData(const std::vector<IdleTimeExtensionsEntity>& rows)
    : _rows(ToDictionary(rows, &IdleTimeExtensionsEntity::IdleTimeExtensionType)) {}

}  // namespace homeroom
