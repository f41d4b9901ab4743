/*
 * Gives access to one school's record in the savegame. The object holds a reference to the record
 * and not a copy, so reads see its current state and a new teacher is written straight into it.
 */
#include "game/school_day/schools/school_persistence.h"

#include "game/school_day/schools/school_savegame.h"

namespace homeroom {

// Looking up the id creates the record if there is none. `_savegame` is declared before
// `_isUnlocked`, which needs it bound.
SchoolPersistence::SchoolPersistence(Deps deps, SchoolId id, IDisposer& disposer)
    : _id(id), _savegame(deps._collection.Schools[id]), _isUnlocked(rx::Persisted(_savegame.Unlocked, disposer)) {}

double SchoolPersistence::Reputation() const {
    return _savegame.ReputationSavegame.Reputation;
}

void SchoolPersistence::AddTeacherOnInactiveSchool(Guid id, bool isPremium, std::string name, int visualVariance,
                                                   OrderedMap<StudentStatKind, int> stats) {
    // Fields not named here keep their defaults.
    _savegame.StaffCollectionSavegame.StaffSavegames.try_emplace(id,
                                                                 StaffSavegame{.VisualVariant = visualVariance,
                                                                               .Name = std::move(name),
                                                                               .IsPremium = isPremium,
                                                                               .StatBonusLevels = std::move(stats)});
}

bool SchoolPersistence::HasTeacher(Guid id) const {
    return _savegame.StaffCollectionSavegame.StaffSavegames.contains(id);
}

}  // namespace homeroom
