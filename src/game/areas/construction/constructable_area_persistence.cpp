#include "game/areas/construction/constructable_area_persistence.h"

#include "game/areas/construction/construction_savegame.h"

namespace homeroom {

ConstructableAreaPersistence::ConstructableAreaPersistence(AreaId id, ConstructableAreaSavegame& savegame,
                                                           IDisposer& disposer)
    : Id(id),
      ConstructionState(rx::Persisted(savegame.ConstructionStatus, disposer)),
      ConstructionStartTime(rx::Persisted(savegame.ConstructionStartTime, disposer)),
      SkipBuildTimeAdUses(rx::Persisted(savegame.SkipBuildTimeAdUses, disposer)),
      SkipBuildTimeCooldownStartTime(rx::Persisted(savegame.SkipBuildTimeCooldownStartTime, disposer)) {}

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
