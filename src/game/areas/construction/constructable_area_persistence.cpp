/*
 * Wraps an area's savegame entry in properties that write back to it, and repairs a status that
 * the code does not know. The repository creates these records on request, each from the entry
 * under its area's id.
 */
#include "game/areas/construction/constructable_area_persistence.h"

#include "game/areas/construction/construction_savegame.h"
#include "platform/base/info_log.h"
#include "platform/text/format.h"

namespace homeroom {

ConstructableAreaPersistence::ConstructableAreaPersistence(AreaId id, ConstructableAreaSavegame& savegame,
                                                           IDisposer& disposer)
    : Id(id),
      ConstructionState(rx::Persisted(savegame.ConstructionStatus, disposer)),
      ConstructionStartTime(rx::Persisted(savegame.ConstructionStartTime, disposer)),
      SkipBuildTimeAdUses(rx::Persisted(savegame.SkipBuildTimeAdUses, disposer)),
      SkipBuildTimeCooldownStartTime(rx::Persisted(savegame.SkipBuildTimeCooldownStartTime, disposer)) {
    // A savegame can hold a number that matches no status, and later comparisons rely on a known
    // one.
    if (enums::IsDefined(ConstructionState.Value())) return;
    // Logged before the reset, which overwrites the unknown number.
    info_log::Write(text::Format("{0} has the unknown construction status {1}, and counts as not built", id,
                                 static_cast<int>(ConstructionState.Value())));
    ConstructionState.SetValue(ConstructionStatus::NotConstructed);
}

// The base is initialised before `Deps`, so it gets the scopes from the parameter. The lambda may
// use `_savegame` because it runs later, on a request.
ConstructableAreaPersistenceRepository::ConstructableAreaPersistenceRepository(Deps deps)
    : LazyRepository(deps._areaScopes,
                     [this](AreaId id, IDisposer& scope) {
                         return MakeDeferred<ConstructableAreaPersistence>(id, _savegame.ConstructableAreas[id], scope);
                     }),
      Deps(deps) {}

void ConstructableAreaPersistenceRepository::ResetCurrentConstructableAreasBecauseOfPrestigeIncrease() {
    _savegame.ConstructableAreas.clear();
}

}  // namespace homeroom
