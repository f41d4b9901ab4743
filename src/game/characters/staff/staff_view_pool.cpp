/*
 * Dresses a pooled view for its staff type and sets it down near the given point.
 */
#include "game/characters/staff/staff_view_pool.h"

#include "game/characters/character/character_view.h"
#include "game/characters/staff/staff_config.h"
#include "platform/loop/loop.h"

namespace homeroom {

CharacterView& StaffViewPool::Spawn(StaffType staffType, Vector3 spawnPosition, IDisposer& disposer) {
    CharacterView& view = _viewPool.Spawn(disposer);
    view.SetLook(_config.TypeDtoByType(staffType).View, CharacterSpeedKind::Staff);
    // The random offset spreads out staff who share one spawn point.
    view.SetPosition(RandomPointNear(spawnPosition, _loop.SharedRandom()));
    return view;
}

}  // namespace homeroom
