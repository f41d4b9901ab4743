#pragma once

#include "platform/base/guid.h"
#include "repositories/disposer_repository.h"

namespace homeroom {

/// One scope for each character that is in the world. Its view, controller and indicators end with it.
/// Unlike in other repositories of scopes, `DisposerById` throws `InvalidOperationException` for an id that has none.
class ICharacterViewLifetimeRepository : public IDisposerRepository<Guid> {
public:
    /// Throws `InvalidOperationException` if the id has a scope.
    virtual IDisposer& Create(Guid id) = 0;
};

struct CharacterViewLifetimeRepositoryDeps {
    IDisposer& _disposer;
};

class CharacterViewLifetimeRepository final : public ICharacterViewLifetimeRepository,
                                              private CharacterViewLifetimeRepositoryDeps {
public:
    using Deps = CharacterViewLifetimeRepositoryDeps;
    explicit CharacterViewLifetimeRepository(Deps deps) : Deps(deps) {}

    IDisposer& Create(Guid id) override;
    IDisposer& DisposerById(Guid id) override;
    bool RemoveAndDispose(Guid id) override { return _scopes.RemoveAndDispose(id); }
    const rx::ReadOnlyCollection<Guid>& Ids() const override { return _scopes.Ids(); }
    void DisposeAll() override { _scopes.DisposeAll(); }

private:
    DisposerRepository<Guid> _scopes{_disposer};
};

}  // namespace homeroom
