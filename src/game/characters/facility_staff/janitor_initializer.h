/*
 * Declares the start-up step for facility staff, along with the repositories, pools and factories
 * that it draws on. Two lifetimes meet in it: its subscriptions last until its own disposer ends,
 * while the view and controller of a janitor hang on a scope that is renewed at each spawn.
 */
#pragma once

#include "game/characters/character/character_controller.h"
#include "platform/base/guid.h"

namespace homeroom {

class ICharacterModelRepository;
class IConstructableAreaModelRepository;
class IDailyCycleModel;
template <class TId>
class IDisposerRepository;
class IFacilityStaffPersistenceRepository;
class IJanitorBehaviourTreeFactory;
class IJanitorPositionRepository;
class IStaffViewPool;
class SpawnLocationView;
struct FacilitiesConfig;
struct StaffConfig;

struct JanitorInitializerDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycleModel;
    IFacilityStaffPersistenceRepository& _facilityStaff;
    IConstructableAreaModelRepository& _constructableAreas;
    // One scope for each janitor id.
    IDisposerRepository<Guid>& _modelScopes;
    ICharacterModelRepository& _characterModels;
    IJanitorBehaviourTreeFactory& _treeFactory;
    IJanitorPositionRepository& _positions;
    IStaffViewPool& _viewPool;
    SpawnLocationView& _spawnLocations;
    const FacilitiesConfig& _facilitiesConfig;
    const StaffConfig& _staffConfig;
    const SchoolAreasConfig& _areasConfig;
    CharacterController::Factory _controllerFactory;
};

/// Loads the stored cooks and janitors, and brings the janitors to school. They stay until they come anew next morning.
class JanitorInitializer final : public IInitializable, private JanitorInitializerDeps {
public:
    using Deps = JanitorInitializerDeps;
    explicit JanitorInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Makes the member only; the figure comes through SpawnIfJanitor.
    void Load(Guid id);
    // Does nothing for a cook, and may be called again for the same id.
    void SpawnIfJanitor(Guid id);
};

}  // namespace homeroom
