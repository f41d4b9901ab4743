/*
 * Gives access to the running behaviours of a student by the student's id. StudentsRepository
 * creates the model on the student's first day, and StudentsSpawner fetches the behaviours from it
 * whenever it places the student.
 */
#pragma once

#include "platform/base/guid.h"
#include "repositories/repository.h"

namespace homeroom {

class IDailyCycleModel;
class IStudentBehaviourFactory;
class IStudentBehaviourWrapper;

class IStudentBehaviourModel {
public:
    virtual ~IStudentBehaviourModel() = default;

    virtual Guid EntityId() const = 0;
    virtual IStudentBehaviourWrapper& Behaviours() const = 0;
};

// Models have to be created here explicitly before they are looked up; StudentsRepository::Create
// does so once per student.
class IStudentBehaviourModelRepository : public IManagedRepository<Guid, IStudentBehaviourModel> {};

/// Runs the trees from the student's first day on, and restarts them every morning.
class StudentBehaviourModel final : public IStudentBehaviourModel {
public:
    // Needed only in the constructor, so the model does not keep them.
    struct Deps {
        IStudentBehaviourFactory& _behaviourFactory;
        IDailyCycleModel& _dailyCycleModel;
    };
    StudentBehaviourModel(Deps deps, Guid id, IDisposer& disposer);

    Guid EntityId() const override { return _id; }
    IStudentBehaviourWrapper& Behaviours() const override { return _behaviours; }

private:
    Guid _id;
    // Made by the factory and held by reference only; the model does not delete it.
    IStudentBehaviourWrapper& _behaviours;
};

}  // namespace homeroom
