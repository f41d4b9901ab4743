/*
 * Hands out pooled character views to students and remembers which student has which view. The
 * look follows from the student's personality, so a student looks the same on every spawn. An
 * entry lives exactly as long as the disposer given to Spawn, which makes the id free for the next
 * day.
 */
#include "game/characters/students/student_view_pool.h"

#include "core/lifetime/disposer.h"
#include "game/characters/character/character_view.h"
#include "game/characters/names/character_personality.h"

namespace homeroom {
namespace {

constexpr int LooksPerGender = 11;

}  // namespace

std::string StudentModelOf(CharacterPersonalityDto personality) {
    // Variations beyond the available looks wrap round: a female student with variation 25 gets 25
    // % 11 = 3, so "student-female-3".
    return text::Format("student-{0}-{1}", personality.CharacterGender == CharacterGender::Female ? "female" : "male",
                        personality.VisualVariation % LooksPerGender);
}

CharacterView& StudentViewPool::Spawn(Guid id, IDisposer& disposer) {
    // A second view would overwrite the first in the map, and the first disposer to end would then
    // erase the entry of both.
    if (IsSpawned(id)) throw InvalidOperationException(text::Format("Student {0} already has a view.", id));
    // The look is settled before a view is taken, so an unknown id throws without using one up.
    const std::string model = StudentModelOf(_personalities.PersonalityById(id));
    CharacterView& view = _viewPool.Spawn(disposer);
    view.SetLook(model, CharacterSpeedKind::Student);
    _spawnedViews[id] = &view;
    OnDisposal(disposer, [this, id] { _spawnedViews.erase(id); });
    return view;
}

CharacterView& StudentViewPool::GetStudentViewById(Guid studentId) const {
    if (IsSpawned(studentId)) return *_spawnedViews.at(studentId);
    throw ArgumentOutOfRangeException(text::Format("studentId {0}: No view spawned linked to this Id", studentId));
}

}  // namespace homeroom
