/*
 * Turns a teacher reward into a staff record by one of two routes. A teacher of the current school
 * is created in the staff repository, while one of another school is handed to that school's own
 * persistence.
 */
#include "game/economy/game_items/teachers_game_item_processor.h"

#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/schools/school_persistence.h"

namespace homeroom {

void TeachersGameItemProcessor::Process(int subtypeId) {
    const auto& teacher = _staffConfig.CustomTeacherForSubTypeId(subtypeId);
    if (teacher.SchoolId != _progressModel.CurrentSchoolId().Value()) {
        _schoolPersistenceRepository.ByIdOrCreate(teacher.SchoolId)
            .AddTeacherOnInactiveSchool(teacher.Id(), teacher.IsPremium, teacher.Name, teacher.VisualVariance,
                                        teacher.Stats);
        return;
    }
    // Without this, a repeated reward would go on to create the teacher and set the name, premium
    // flag and stats again.
    if (_staffPersistenceRepository.Contains(teacher.Id())) return;

    auto& staff = _staffPersistenceRepository.Create(teacher.Id(), AreaGlossary::None, teacher.VisualVariance);
    staff.SetName(teacher.Name);
    staff.IsPremium().SetValue(teacher.IsPremium);
    for (const auto& [kind, level] : teacher.Stats) {
        staff.SetStatModifier(kind, level);
    }
}

}  // namespace homeroom
