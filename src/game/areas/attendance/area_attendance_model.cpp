/*
 * Tracks for each area whether a period runs and which visible students are there and ready to be
 * managed. StartAttendanceBehaviourTree has to be called before any student is counted, since it
 * starts the watching as well as the tree's restarts. The pool makes the models, one for each area
 * id, and ties them to the area's scope.
 */
#include "game/areas/attendance/area_attendance_model.h"

#include "core/logging/guard.h"
#include "core/reactive/reactive_property_extensions.h"
#include "extensions/reactive_extensions.h"
#include "game/characters/behaviour/tree/behaviour_tree_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {

AreaAttendanceModel::AreaAttendanceModel(Deps deps, AreaId id, IDisposer& disposer)
    : Deps(deps),
      _id(id),
      _disposer(disposer),
      _managedCount(_managed.ObserveCountChanged(true).ToReadOnlyProperty(disposer)) {
    _watches.AddTo(disposer);
}

void AreaAttendanceModel::StartAttendanceBehaviourTree(IBehaviourTreeModel& tree) {
    // The seeded value stands in for a period that has ended, so the first start of a day can
    // restart the tree before any period has run.
    CombineAsUnit(_periodEnded.StartWith({}), _dailyCycle.StartDay())
        .Subscribe([&tree] { tree.Restart(); })
        .AddTo(_disposer);

    const auto& students = _students.VisibleStudents();
    ObserveEntries(students).Subscribe([this](const auto& student) { Watch(student); }).AddTo(_disposer);
    students.ObserveRemove().Subscribe([this](const auto& removed) { Forget(removed.Value); }).AddTo(_disposer);
}

void AreaAttendanceModel::SetStateActive(bool isActive) {
    _isPeriodActive.SetValue(isActive);
    if (isActive) return;
    // Walks a snapshot, so a release that changes the visible students can't disturb the loop.
    // Students who are heading for another area are left alone.
    for (const auto& student : _students.VisibleStudents().Snapshot()) {
        if (student->Character.CurrentIntention().Value() == _id) student->Character.TriggerReleasedFromPeriod();
    }
    // Comes last, so listeners find the flag already false and the students already released.
    _periodEnded.OnNext();
}

void AreaAttendanceModel::Watch(const std::shared_ptr<StudentEntity>& student) {
    // Runs on each change of state or area. The Contains check keeps a student from being added
    // twice when one input changes and both conditions still hold; a student who walks out or gets
    // busy is removed at once.
    const auto update = [this, student](CharacterState state, AreaId area) {
        if (state != CharacterState::CanBeManaged || area != _id) {
            _managed.Remove(student);
        } else if (!_managed.Contains(student)) {
            _managed.Add(student);
        }
    };
    const ICharacterModel& character = student->Character;
    _watchByStudent[student.get()] =
        rx::CombineLatest(character.CurrentState(), character.CurrentArea()).Subscribe(update).AddTo(_watches);
}

void AreaAttendanceModel::Forget(const std::shared_ptr<StudentEntity>& student) {
    // The watch ends before the removal, so no later change of state or area can put the student
    // back.
    if (const auto watch = _watchByStudent.extract(student.get())) _watches.Remove(watch.mapped());
    _managed.Remove(student);
}

AreaAttendanceModelPool::AreaAttendanceModelPool(Deps deps)
    : Deps(deps), _models(_areaScopes, [this](AreaId id, IDisposer& scope) { return _factory.Create(id, scope); }) {}

bool AreaAttendanceModelPool::Contains(AreaId id) const {
    return _models.Contains(id);
}

const rx::ReadOnlyCollection<std::shared_ptr<IAreaAttendanceModel>>& AreaAttendanceModelPool::AreaAttendances() const {
    return _models.Elements();
}

IAreaAttendanceModel& AreaAttendanceModelPool::AreaAttendanceById(AreaId id) const {
    if (auto* model = _models.Find(id)) return *model;
    throw ArgumentOutOfRangeException(text::Format("Attendance Area '{0}' hasn't been created.", id));
}

IAreaAttendanceModel& AreaAttendanceModelPool::Create(AreaId id) {
    // When the guard returns false the existing model is handed back, so an area never has two.
    const bool isNew = Guard::IsFalse(Contains(id), "Attendance Area was already added.", id);
    return isNew ? _models.Create(id) : _models.ById(id);
}

}  // namespace homeroom
