#pragma once

#include "platform/di/deps.h"
#include "repositories/lazy_repository.h"
#include "repositories/managed_repository.h"

namespace homeroom {

/// What an adapter takes from its container. All of it is optional, so that a missing binding can be explained.
template <class TId, class TElement>
struct RepositoryDeps {
    di::Optional<IDisposerRepository<TId>> _disposerRepository;
    di::Optional<IElementFactory<TId, TElement>> _elementFactory;
    di::Optional<const RepositoryImplDetails> _implDetails;

    IDisposerRepository<TId>& Scopes() const {
        if (!_disposerRepository) repository_errors::ThrowDisposerRepositoryNotBound(TypeName<TId>());
        return *_disposerRepository;
    }

    auto Factory() const {
        if (!_elementFactory) repository_errors::ThrowElementFactoryNotBound(TypeName<TId>(), TypeName<TElement>());
        return [factory = &*_elementFactory](TId id, IDisposer& disposer) { return factory->Create(id, disposer); };
    }

    RepositoryImplDetails Details() const { return _implDetails ? *_implDetails : RepositoryImplDetails(); }
};

// The adapters initialise their base with braces, which evaluate in order: missing scopes are reported first.

/// A lazy repository over the container's scopes and its bound `IElementFactory`.
template <class TId, class TElement, class Interface = ILazyRepository<TId, TElement>>
class LazyRepositoryAdapter : public LazyRepository<TId, TElement, Interface> {
public:
    using Deps = RepositoryDeps<TId, TElement>;
    explicit LazyRepositoryAdapter(const Deps& deps)
        : LazyRepository<TId, TElement, Interface>{deps.Scopes(), deps.Factory(), deps.Details()} {}
};

/// A managed repository over the container's scopes and its bound `IElementFactory`.
template <class TId, class TElement, class Interface = IManagedRepository<TId, TElement>>
class ManagedRepositoryAdapter : public ManagedRepository<TId, TElement, Interface> {
public:
    using Deps = RepositoryDeps<TId, TElement>;
    explicit ManagedRepositoryAdapter(const Deps& deps)
        : ManagedRepository<TId, TElement, Interface>{deps.Scopes(), deps.Factory(), deps.Details()} {}
};

/// A managed repository over the container's scopes that is filled only through `Add`.
template <class TId, class TElement, class Interface = IManagedRepository<TId, TElement>>
class ManagedAddOnlyRepositoryAdapter : public ManagedRepository<TId, TElement, Interface> {
public:
    using Deps = RepositoryDeps<TId, TElement>;
    explicit ManagedAddOnlyRepositoryAdapter(const Deps& deps)
        : ManagedRepository<TId, TElement, Interface>{deps.Scopes(), nullptr, deps.Details()} {}
};

}  // namespace homeroom
