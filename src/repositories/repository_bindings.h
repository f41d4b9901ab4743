#pragma once

#include <type_traits>

#include "platform/di/container.h"
#include "repositories/repository_adapters.h"

namespace homeroom {

namespace detail {

template <class TId, class TElement, class Concrete>
class ConstructingElementFactory final : public IElementFactory<TId, TElement> {
public:
    struct Deps {
        di::Factory<Concrete, TId, IDisposer&> _factory;
    };
    explicit ConstructingElementFactory(Deps deps) : _factory(deps._factory) {}

    std::shared_ptr<TElement> Create(TId id, IDisposer& disposer) override { return _factory.Create(id, disposer); }

private:
    di::Factory<Concrete, TId, IDisposer&> _factory;
};

template <template <class...> class Adapter, class Interface, class Concrete>
void BindRepository(di::Container& container) {
    using Id = typename Interface::Id;
    using Element = typename Interface::Element;
    if constexpr (!std::is_void_v<Concrete>) {
        container.Bind<ConstructingElementFactory<Id, Element, Concrete>>().template As<IElementFactory<Id, Element>>();
    }
    container.Bind<Adapter<Id, Element, Interface>>().template As<Interface>();
}

}  // namespace detail

/// Binds `IDisposerRepository<TId>`. It is made on first request, and ends with this container's `IDisposer`.
template <class TId>
void BindDisposerRepository(di::Container& container, RepositoryImplDetails details = {}) {
    const auto make = [details](di::Container& scope) {
        return DisposerRepository<TId>(scope.Resolve<IDisposer>(), details);
    };
    container.BindValue(make).template As<IDisposerRepository<TId>>();
}

/// Binds `Interface`, whose elements are made as `Concrete(deps, id, disposer)`.
/// Without `Concrete` they come from an `IElementFactory` that the feature binds.
template <class Interface, class Concrete = void>
void BindLazyRepository(di::Container& container) {
    detail::BindRepository<LazyRepositoryAdapter, Interface, Concrete>(container);
}

/// The same for a managed repository.
template <class Interface, class Concrete = void>
void BindManagedRepository(di::Container& container) {
    detail::BindRepository<ManagedRepositoryAdapter, Interface, Concrete>(container);
}

template <class Interface>
void BindManagedAddOnlyRepository(di::Container& container) {
    detail::BindRepository<ManagedAddOnlyRepositoryAdapter, Interface, void>(container);
}

}  // namespace homeroom
