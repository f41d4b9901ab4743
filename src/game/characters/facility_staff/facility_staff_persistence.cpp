/*
 * Ties each cook or janitor to its record in the savegame, and adds or drops such records. The
 * repository makes a member when it is first asked for and gives it a reference to the record
 * under its id. A prestige works on the records alone and leaves members that are already made as
 * they are.
 */
#include "game/characters/facility_staff/facility_staff_persistence.h"

#include "game/areas/facilities/facilities_config.h"
#include "game/characters/facility_staff/janitor_savegame.h"
#include "game/characters/names/character_names_data_pool.h"
#include "game/characters/staff/staff_config.h"

namespace homeroom {

FacilityStaffPersistence::FacilityStaffPersistence(Deps deps, Guid id, JanitorSavegame& savegame, IDisposer& disposer)
    : Deps(deps),
      _id(id),
      _savegame(savegame),
      _level(rx::Persisted(savegame.Level, disposer)),
      _visualVariant(rx::Persisted(savegame.VisualVariant, disposer)),
      _isPremium(rx::Persisted(savegame.IsPremium, disposer)) {}

const std::string& FacilityStaffPersistence::Name() const {
    if (_savegame.Name.empty()) {
        // The name has to suit the figure, which is the configured one whatever the record says.
        const int variant = _facilitiesConfig.FacilityStaffConfig(_id).VisualVariant;
        // Kept in the record, so later calls return the same name.
        _savegame.Name = _names->GenerateName(_id, _staffConfig.ByVisualVariant(variant).Gender);
    }
    return _savegame.Name;
}

void FacilityStaffPersistence::SetName(std::string name) {
    // After an empty name, the next call of Name generates one.
    _savegame.Name = std::move(name);
}

FacilityStaffPersistenceRepository::FacilityStaffPersistenceRepository(Deps deps)
    : Deps(deps), _staff(_scopes, [this](Guid id, IDisposer& scope) {
          // Indexing adds a default record for an id that has none, and so a hire gets into the
          // savegame.
          return _factory.Create(id, _savegame.JanitorSavegames[id], scope);
      }) {}

std::vector<Guid> FacilityStaffPersistenceRepository::InitialStaff() const {
    std::vector<Guid> ids;
    for (const auto& [id, record] : _savegame.JanitorSavegames) {
        ids.push_back(id);
    }
    return ids;
}

void FacilityStaffPersistenceRepository::ResetCurrentFacilityStaffBecauseOfPrestigeIncrease() {
    auto& records = _savegame.JanitorSavegames;
    // InitialStaff returns a copy of the ids, so erasing records does not upset this loop.
    for (const Guid id : InitialStaff()) {
        if (!records.at(id).IsPremium) records.erase(id);
    }
    const FacilityStaffConfig& cook = _facilitiesConfig.Cooks.front();
    // If the first cook is premium, its record is still there and try_emplace leaves it alone.
    // Otherwise the cook starts again at level 1 and without a name.
    records.try_emplace(cook.Id, JanitorSavegame{.VisualVariant = cook.VisualVariant, .IsPremium = cook.IsPremium});
}

}  // namespace homeroom
