#pragma once

#include <map>

#include "game/areas/ids/area_id.h"
#include "game/areas/ids/decoration_component_id.h"
#include "platform/rx/property.h"
#include "repositories/lazy_repository.h"

namespace homeroom {

struct DecoratedAreaCollectionSavegame;
struct DecorationCollectionSavegame;

/// The coverings that the player has bought. They belong to every school, and outlast a prestige.
class IDecorationPersistence {
public:
    virtual ~IDecorationPersistence() = default;
    virtual rx::Property<bool> UnlockedComponentById(DecorationComponentId id) = 0;
};

struct DecorationPersistenceDeps {
    DecorationCollectionSavegame& _savegame;
    IDisposer& _disposer;
};

class DecorationPersistence final : public IDecorationPersistence, private DecorationPersistenceDeps {
public:
    using Deps = DecorationPersistenceDeps;
    explicit DecorationPersistence(Deps deps) : Deps(deps) {}

    rx::Property<bool> UnlockedComponentById(DecorationComponentId id) override;

private:
    std::map<DecorationComponentId, rx::Property<bool>> _unlocked;
};

/// The coverings that one area shows. Both properties write through.
struct DecoratedAreaPersistence {
    AreaId Id;
    rx::Property<DecorationComponentId> Floor;
    rx::Property<DecorationComponentId> Walls;
};

/// The first request for an area gives it a record in the current school.
class IDecoratedAreaPersistenceRepository : public ILazyRepository<AreaId, DecoratedAreaPersistence> {
public:
    virtual void ResetCurrentDecoratedAreasBecauseOfPrestigeIncrease() = 0;
};

struct DecoratedAreaPersistenceRepositoryDeps {
    IDisposerRepository<AreaId>& _areaScopes;
    DecoratedAreaCollectionSavegame& _savegame;
};

class DecoratedAreaPersistenceRepository final
    : public LazyRepository<AreaId, DecoratedAreaPersistence, IDecoratedAreaPersistenceRepository>,
      private DecoratedAreaPersistenceRepositoryDeps {
public:
    using Deps = DecoratedAreaPersistenceRepositoryDeps;
    explicit DecoratedAreaPersistenceRepository(Deps deps);

    void ResetCurrentDecoratedAreasBecauseOfPrestigeIncrease() override;

private:
    std::shared_ptr<DecoratedAreaPersistence> MakePersistence(AreaId id, IDisposer& scope);
};

}  // namespace homeroom
