#pragma once

#include "platform/base/guid.h"
#include "repositories/managed_repository.h"

namespace homeroom {

class ICharacterModel;
class ICharacterModelRepository;
class ICharacterViewLifetimeRepository;
class IStudentBehaviourModelRepository;
class IStudentStatModel;
class IStudentStatModelRepository;

/// A student who is at school now. The models are the same every day.
struct StudentEntity {
    Guid EntityId;
    ICharacterModel& Character;
    IStudentStatModel& StudentStat;
};

class IStudentsRepository {
public:
    virtual ~IStudentsRepository() = default;

    /// The student gets a view one frame later, and leaves the repository when that is despawned.
    virtual StudentEntity& Create(Guid id) = 0;
    /// Throws `CommonRepositoriesException` unless the student is at school.
    virtual StudentEntity& StudentById(Guid id) const = 0;
    /// Null unless the student is at school.
    virtual StudentEntity* OptionalStudentById(Guid id) const = 0;
    virtual const rx::ReadOnlyCollection<std::shared_ptr<StudentEntity>>& VisibleStudents() const = 0;
    virtual void RemoveAllStudentViews() = 0;
};

struct StudentsRepositoryDeps {
    ICharacterViewLifetimeRepository& _viewLifetimes;
    ICharacterModelRepository& _characterModels;
    IStudentStatModelRepository& _statModels;
    IStudentBehaviourModelRepository& _behaviourModels;
};

class StudentsRepository final : public IStudentsRepository, private StudentsRepositoryDeps {
public:
    using Deps = StudentsRepositoryDeps;
    explicit StudentsRepository(Deps deps);

    StudentEntity& Create(Guid id) override;
    StudentEntity& StudentById(Guid id) const override { return _students.ById(id); }
    StudentEntity* OptionalStudentById(Guid id) const override { return _students.Find(id); }
    const rx::ReadOnlyCollection<std::shared_ptr<StudentEntity>>& VisibleStudents() const override {
        return _students.Elements();
    }
    void RemoveAllStudentViews() override;

private:
    ManagedRepository<Guid, StudentEntity> _students;
};

}  // namespace homeroom
