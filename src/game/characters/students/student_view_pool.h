#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/guid.h"

namespace homeroom {

class CharacterView;
class ICharacterPersonalityCollection;
class IDisposer;
struct CharacterPersonalityDto;
template <class TView>
class IViewPool;

/// The name of the model that a student is drawn with.
std::string StudentModelOf(CharacterPersonalityDto personality);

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
    bool IsSpawned(Guid studentId) const override { return _spawnedViews.contains(studentId); }
    CharacterView& GetStudentViewById(Guid studentId) const override;

private:
    std::unordered_map<Guid, CharacterView*> _spawnedViews;
};

}  // namespace homeroom
