/*
 * Keeps the students who are at school now. Their view lifetimes last a day, while their models
 * are created once and used again on later days.
 */
#include "game/characters/students/students_repository.h"

#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/students/student_behaviour_model.h"

namespace homeroom {

// Built over the view lifetimes, so that a student leaves when the lifetime of the view ends.
StudentsRepository::StudentsRepository(Deps deps) : Deps(deps), _students(_viewLifetimes) {}

StudentEntity& StudentsRepository::Create(Guid id) {
    _viewLifetimes.Create(id);
    // The three models are created together, so the character model stands for all of them.
    if (!_characterModels.Contains(id)) {
        _characterModels.Create(id);
        _statModels.Create(id);
        _behaviourModels.Create(id);
    }
    const auto student =
        MakeDeferred<StudentEntity>(StudentEntity{id, _characterModels.ById(id), _statModels.ById(id)});
    _students.Add(id, student);
    return *student;
}

void StudentsRepository::RemoveAllStudentViews() {
    // Ending a lifetime removes its student from the collection, so the loop runs over a snapshot.
    for (const auto& student : _students.Elements().Snapshot()) {
        _viewLifetimes.RemoveAndDispose(student->EntityId);
    }
}

}  // namespace homeroom
