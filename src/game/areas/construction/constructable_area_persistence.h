/*
 * Describes what is saved about an area's construction and the repository that hands it out.
 * Models work on the record's properties and need not know the savegame's layout; changing a
 * property changes the entry.
 */
#pragma once

#include "game/areas/construction/construction_status.h"
#include "game/areas/ids/area_id.h"
#include "platform/rx/property.h"
#include "platform/time/time.h"
#include "repositories/lazy_repository.h"

namespace homeroom {

struct ConstructableAreaSavegame;
struct ConstructableAreaSavegamePool;

/// An area's construction record. Each property writes through.
struct ConstructableAreaPersistence {
    ConstructableAreaPersistence(AreaId id, ConstructableAreaSavegame& savegame, IDisposer& disposer);

    AreaId Id;
    rx::Property<ConstructionStatus> ConstructionState;
    // A moment instead of a number of seconds left, so the remaining time can be worked out from
    // the clock after a restart.
    rx::Property<DateTime> ConstructionStartTime;
    rx::Property<int> SkipBuildTimeAdUses;
    // Stored as a moment for the same reason as the construction's start.
    rx::Property<DateTime> SkipBuildTimeCooldownStartTime;
};

/// The first request for an area gives it a record in the current school.
class IConstructableAreaPersistenceRepository : public ILazyRepository<AreaId, ConstructableAreaPersistence> {
public:
    virtual void ResetCurrentConstructableAreasBecauseOfPrestigeIncrease() = 0;
};

struct ConstructableAreaPersistenceRepositoryDeps {
    IDisposerRepository<AreaId>& _areaScopes;
    ConstructableAreaSavegamePool& _savegame;
};

// The order of the bases matters: `LazyRepository` is initialised first, so its constructor
// arguments cannot use the inherited dependency names.
class ConstructableAreaPersistenceRepository final
    : public LazyRepository<AreaId, ConstructableAreaPersistence, IConstructableAreaPersistenceRepository>,
      private ConstructableAreaPersistenceRepositoryDeps {
public:
    using Deps = ConstructableAreaPersistenceRepositoryDeps;
    explicit ConstructableAreaPersistenceRepository(Deps deps);

    void ResetCurrentConstructableAreasBecauseOfPrestigeIncrease() override;
};

}  // namespace homeroom
