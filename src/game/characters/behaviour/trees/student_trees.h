/*
 * Lets callers create a student's behaviours by id through an interface, keeping a
 * container-supplied factory for `StudentTrees`, which a forward declaration is enough for.
 */
#pragma once

#include "game/characters/behaviour/behaviour_factories.h"
#include "platform/di/deps.h"

namespace homeroom {

class StudentTrees;

class StudentBehaviourFactory final : public IStudentBehaviourFactory {
public:
    struct Deps {
        di::Factory<StudentTrees, Guid> _treesFactory;
    };
    explicit StudentBehaviourFactory(Deps deps) : _deps(deps) {}

    IStudentBehaviourWrapper& CreateBehaviours(Guid id) override;

private:
    Deps _deps;
};

}  // namespace homeroom
