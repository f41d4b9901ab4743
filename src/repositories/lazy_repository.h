#pragma once

#include "repositories/disposer_repository.h"
#include "repositories/element_store.h"

namespace homeroom {

/// Pass a game interface that extends `ILazyRepository` as `Interface` to derive a repository with more operations.
template <class TId, class TElement, class Interface = ILazyRepository<TId, TElement>>
class LazyRepository : public ElementStore<Interface> {
public:
    using typename ElementStore<Interface>::Factory;

    LazyRepository(IDisposerRepository<TId>& scopes, Factory factory, const RepositoryImplDetails& details = {})
        : ElementStore<Interface>(details), _idScopes(scopes), _makeElement(std::move(factory)) {}

    TElement& ByIdOrCreate(TId id) final {
        if (TElement* element = this->Find(id)) return *element;
        IDisposer& scope = _idScopes.DisposerById(id);
        return this->Store(id, _makeElement(id, scope), scope);
    }

private:
    IDisposerRepository<TId>& _idScopes;
    Factory _makeElement;
};

}  // namespace homeroom
