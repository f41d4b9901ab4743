/*
 * Keeps the selection as an index into the visible students and announces each change; listeners
 * then fetch the student with SelectedStudent.
 */
#include "game/missions/statistics/student_panel/students_statistics_model.h"

#include "game/characters/students/students_repository.h"
#include "platform/text/format.h"

namespace homeroom {

void StudentsStaticsModel::Initialize() {
    const auto show = [this](Guid id) {
        const auto& students = _students.VisibleStudents();
        const auto found = std::ranges::find(students, id, &StudentEntity::EntityId);
        // An id that is not among the visible students is ignored.
        if (found != students.end()) Show(static_cast<int>(found - students.begin()));
    };
    _trigger.OnShowStudent().Subscribe(show).AddTo(_disposer);
}

const StudentEntity& StudentsStaticsModel::SelectedStudent() const {
    const auto& students = _students.VisibleStudents();
    // The list may have shrunk since the index was chosen.
    if (_selected >= students.Count()) throw ArgumentException(text::Format("No student for index {0}", _selected));
    return *students[_selected];
}

void StudentsStaticsModel::Show(int index) {
    const int count = _students.VisibleStudents().Count();
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return;
    // With 5 students, -1 becomes 4 and 5 becomes 0.
    _selected = (index + count) % count;
    _showStudent.OnNext();
}

}  // namespace homeroom
