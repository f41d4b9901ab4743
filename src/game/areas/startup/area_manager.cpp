/*
 * Finds an area's manager by asking the managers in turn, so the first whose CanHandle accepts the
 * id wins.
 */
#include "game/areas/startup/area_manager.h"

#include "core/logging/guard.h"

namespace homeroom {

IAreaManager& AreaManagerCollection::ManagerById(AreaId id) const {
    const auto manager = std::ranges::find_if(_managers, [id](const auto* each) { return each->CanHandle(id); });
    // Has to precede the dereference, since the end iterator points at no manager.
    Guard::IsTrue(manager != _managers.end(), "Can't get manager for area with id", id, GuardPolicy::AlwaysThrow);
    return **manager;
}

}  // namespace homeroom
