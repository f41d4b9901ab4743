#pragma once

#include <vector>

#include "platform/base/guid.h"

namespace homeroom {

class CharacterView;
class ICharacterPersonalityCollection;
class IDisposer;
template <class TView>
class IViewPool;

/// The students' figures.
class IStudentViewPool {
public:
    virtual ~IStudentViewPool() = default;

    /// The view is the student's until `disposer` ends.
    virtual CharacterView& Spawn(Guid id, IDisposer& disposer) = 0;
    virtual bool IsSpawned(Guid studentId) const = 0;
    /// Throws `ArgumentOutOfRangeException` unless it is spawned.
    virtual CharacterView& GetStudentViewById(Guid studentId) const = 0;
};

struct StudentViewPoolDeps {
    IViewPool<CharacterView>& _viewPool;
    ICharacterPersonalityCollection& _personalities;
};

class StudentViewPool final : public IStudentViewPool, private StudentViewPoolDeps {
public:
    using Deps = StudentViewPoolDeps;
    explicit StudentViewPool(Deps deps) : Deps(deps) {}

    CharacterView& Spawn(Guid id, IDisposer& disposer) override;
    bool IsSpawned(Guid studentId) const override { return Find(studentId) != nullptr; }
    CharacterView& GetStudentViewById(Guid studentId) const override;

private:
    CharacterView* Find(Guid studentId) const;

    std::vector<CharacterView*> _spawnedViews;
};

}  // namespace homeroom
