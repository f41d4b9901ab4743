/*
 * Keeps elements for as long as the scope of their id, whether the factory makes them or a caller
 * brings them. Both ways meet in `StoreNew`, which refuses a duplicate before `Store` ties the
 * removal to the scope.
 */
#pragma once

#include "repositories/disposer_repository.h"
#include "repositories/element_store.h"

namespace homeroom {

/// Without a factory it is filled only through `Add`.
/// Pass a game interface that extends `IManagedRepository` as `Interface` to derive a repository with more operations.
template <class TId, class TElement, class Interface = IManagedRepository<TId, TElement>>
class ManagedRepository : public ElementStore<Interface> {
public:
    using typename ElementStore<Interface>::Factory;

    explicit ManagedRepository(IDisposerRepository<TId>& scopes, Factory factory = nullptr,
                               const RepositoryImplDetails& details = {})
        : ElementStore<Interface>(details), _idScopes(scopes), _makeElement(std::move(factory)) {}

    TElement& ById(TId id) const final { return this->Require(id); }

    TElement& Create(TId id) final {
        // An empty factory is accepted at construction and fails only here, which lets add-only
        // repositories share this class.
        if (!_makeElement) throw InvalidOperationException("Use ManagedRepositoryAdapter instead");
        IDisposer& scope = _idScopes.DisposerById(id);
        return StoreNew(id, _makeElement(id, scope), scope);
    }

    void Add(TId id, std::shared_ptr<TElement> element) final {
        StoreNew(id, std::move(element), _idScopes.DisposerById(id));
    }

private:
    TElement& StoreNew(const TId& id, std::shared_ptr<TElement> element, IDisposer& scope) {
        // In `Create` this runs after the factory, so it also catches an id that the factory
        // itself has stored.
        this->RequireAbsent(id);
        return this->Store(id, std::move(element), scope);
    }

    IDisposerRepository<TId>& _idScopes;
    Factory _makeElement;
};

}  // namespace homeroom
