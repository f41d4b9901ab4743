/*
 * Keeps the repository supplied with classes by watching the classroom count and creating the ones
 * still lacking.
 */
#include "game/school_day/classes/school_class_initializer.h"

#include "game/areas/classrooms/classroom_count_model.h"
#include "game/school_day/classes/class_entity.h"
#include "game/school_day/progress/progress_model.h"

namespace homeroom {

void SchoolClassInitializer::Initialize() {
    _classroomCountModel.ClassroomCount()
        .Subscribe([this](ClassroomCount count) { CreateClasses(count); })
        .AddTo(_disposer);
    CreateClasses(ClassroomCount::Count1);
}

void SchoolClassInitializer::CreateClasses(ClassroomCount count) {
    // Numbering resumes at the present size: with two classes and a count of four, numbers 2 and 3
    // are added. A lower count adds nothing.
    for (int number = _classEntityRepository.Elements().Count(); number < ToInt(count); ++number) {
        _classEntityRepository.Create({_progressModel.CurrentSchoolId().Value(), number});
    }
}

}  // namespace homeroom
