/*
 * Declares the trigger that requests a student by id and the model that turns such a request, or a
 * step back or forth, into a selection. The signal carries no student, so a listener asks the
 * model for it.
 */
#pragma once

#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IStudentsRepository;
struct StudentEntity;

/// Asks for a student's statistics. Nothing in the game does so far.
class StudentsStatisticsTrigger {
public:
    void ShowStudent(Guid id) { _onShowStudent.OnNext(id); }
    // A subject does not replay: a request made before the model's Initialize is lost.
    rx::Observable<Guid> OnShowStudent() const { return _onShowStudent; }

private:
    rx::Subject<Guid> _onShowStudent;
};

/// Steps through the students who are at school, wrapping around.
class IStudentsStaticsModel {
public:
    virtual ~IStudentsStaticsModel() = default;

    virtual rx::Observable<> ShowStudent() const = 0;
    // Throws if the index no longer fits the list, so call it right after ShowStudent fires.
    virtual const StudentEntity& SelectedStudent() const = 0;
    virtual void ShowPrevious() = 0;
    virtual void ShowNext() = 0;
};

struct StudentsStaticsModelDeps {
    IDisposer& _disposer;
    IStudentsRepository& _students;
    StudentsStatisticsTrigger& _trigger;
};

class StudentsStaticsModel final : public IStudentsStaticsModel,
                                   public IInitializable,
                                   private StudentsStaticsModelDeps {
public:
    using Deps = StudentsStaticsModelDeps;
    explicit StudentsStaticsModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<> ShowStudent() const override { return _showStudent; }
    const StudentEntity& SelectedStudent() const override;
    void ShowPrevious() override { Show(_selected - 1); }
    void ShowNext() override { Show(_selected + 1); }

private:
    // Takes an index from -1 up; one full turn is added before the modulo, which covers no lower
    // value.
    void Show(int index);

    rx::Subject<> _showStudent;
    // A position, not an id: when the list changes, it may point to another student.
    int _selected = 0;
};

}  // namespace homeroom
