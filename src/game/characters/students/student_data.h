#pragma once

#include <vector>

#include "game/characters/names/character_personality.h"
#include "game/school_day/ids/class_id.h"

namespace homeroom {

class IClassEntity;
class IClassEntityRepository;

/// The roster: nine students in each class of each school, the same in every game.
class IStudentData {
public:
    virtual ~IStudentData() = default;

    /// Null for a character that is no student. Throws if the student's class does not exist yet.
    virtual IClassEntity* ClassPersistenceByStudentId(Guid id) const = 0;
    virtual std::vector<Guid> StudentsByClassId(ClassId id) const = 0;
};

struct StudentDataDeps {
    IClassEntityRepository& _classes;
};

class StudentData final : public IStudentData, public ICharacterPersonalityCollection, private StudentDataDeps {
public:
    using Deps = StudentDataDeps;
    explicit StudentData(Deps deps) : Deps(deps) {}

    IClassEntity* ClassPersistenceByStudentId(Guid id) const override;
    std::vector<Guid> StudentsByClassId(ClassId id) const override;
    CharacterPersonalityDto PersonalityById(Guid characterId) const override;
};

}  // namespace homeroom
