/*
 * Turns savegame fields into reactive properties that write their changes back. Bought coverings
 * are kept by component id, and the coverings shown are kept by area, so a prestige reset clears
 * only the latter.
 */
#include "game/areas/decorations/decoration_persistence.h"

#include "extensions/reactive_extensions.h"
#include "game/areas/decorations/decoration_savegame.h"

namespace homeroom {
namespace {

// The setter captures the field by reference, so the field must stay in place for as long as the
// property can be written.
rx::Property<DecorationComponentId> PersistedId(uint32_t& field, IDisposer& scope) {
    return GetReactivePersistence(
        DecorationComponentId(field), [&field](DecorationComponentId id) { field = id.Value(); }, scope);
}

}  // namespace

rx::Property<bool> DecorationPersistence::UnlockedComponentById(DecorationComponentId id) {
    // The binding to the savegame is made once per id, and later calls answer from the map.
    if (!_unlocked.contains(id)) {
        _unlocked.emplace(id, rx::Persisted(_savegame.UnlockedComponents[id.Value()], _disposer));
    }
    return _unlocked.at(id);
}

// The repository base is built before Deps, hence the scopes come from the parameter and not from
// the member.
DecoratedAreaPersistenceRepository::DecoratedAreaPersistenceRepository(Deps deps)
    : LazyRepository(deps._areaScopes, std::bind_front(&DecoratedAreaPersistenceRepository::MakePersistence, this)),
      Deps(deps) {}

void DecoratedAreaPersistenceRepository::ResetCurrentDecoratedAreasBecauseOfPrestigeIncrease() {
    _savegame.DecoratedAreas.clear();
}

std::shared_ptr<DecoratedAreaPersistence> DecoratedAreaPersistenceRepository::MakePersistence(AreaId id,
                                                                                              IDisposer& scope) {
    DecoratedAreaSavegame& record = _savegame.DecoratedAreas[id];
    return MakeDeferred<DecoratedAreaPersistence>(id, PersistedId(record.Floor, scope),
                                                  PersistedId(record.Walls, scope));
}

}  // namespace homeroom
