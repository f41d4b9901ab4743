#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "platform/di/deps.h"

namespace homeroom::di {

namespace detail {

using Cast = void* (*)(void* object);

template <class From, class To>
void* CastTo(void* object) {
    return const_cast<std::remove_cv_t<To>*>(static_cast<To*>(static_cast<From*>(object)));
}

template <class T, class Hook>
constexpr Cast HookOf() {
    if constexpr (std::is_base_of_v<Hook, T>) return CastTo<T, Hook>;
    return nullptr;
}

/// What the container knows of a class that it owns.
struct Traits {
    homeroom::detail::Destroy Destroy = nullptr;
    Cast AsSetup = nullptr;
    Cast AsInitializable = nullptr;
    Cast AsDisposable = nullptr;
};

template <class T>
inline constexpr Traits TraitsOf{homeroom::detail::DestroyAs<T>, HookOf<T, ISetup>(), HookOf<T, IInitializable>(),
                                 HookOf<T, IDisposable>()};

struct Binding {
    const Type* Concrete;
    Traits Owned;
    std::function<void*(Container&)> Make;
    void* Object = nullptr;
    std::string Id;
    bool NonLazy = false;
    bool Transient = false;
    bool UnderConstruction = false;
};

}  // namespace detail

template <class T>
class Binder;

/// One scope of services. It sees its parent's bindings and must end before its parent does.
///
/// Install, then `Start`. A binding is a single instance, made on first request, unless its binder says otherwise.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// Disposes, then destroys what it made, newest first. Nothing of the game may be running: see `DrainDeferred`.
    ~Container();

    /// Binds `T`, made from its `Deps` and `args`. The arguments are copied; wrap one in `std::ref` to refer to it.
    template <class T, class... Args>
    Binder<T> Bind(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            return Add<T>(detail::TraitsOf<T>, &ConstructPlain<T>);
        } else {
            return Add<T>(detail::TraitsOf<T>, [... args = std::move(args)](Container& scope) -> void* {
                return detail::Construct<T>(scope, static_cast<const std::unwrap_reference_t<Args>&>(args)...);
            });
        }
    }

    /// Binds an object that lives elsewhere, for longer than this scope. It is neither initialised nor disposed.
    template <class T>
    Binder<T> BindInstance(T& instance) {
        return Binder<T>(*this, AddInstance(detail::TypeOf<T>, const_cast<std::remove_cv_t<T>*>(&instance)));
    }

    /// Binds what `make(container)` returns by value, on first request; a configuration record, for example.
    template <class F, class T = std::invoke_result_t<F&, Container&>>
    Binder<T> BindValue(F make) {
        return Add<T>(detail::TraitsOf<T>, [make](Container& scope) -> void* { return new T(make(scope)); });
    }

    /// Binds the object that `find(container)` refers to, on first request; a part of another service, for example.
    template <class F, class T = std::remove_reference_t<std::invoke_result_t<F&, Container&>>>
    Binder<T> BindReference(F find) {
        return Add<T>({}, [find](Container& scope) -> void* { return const_cast<std::remove_cv_t<T>*>(&find(scope)); });
    }

    /// Lets `Factory<Interface, Args...>` make a `Concrete`.
    template <class Interface, class Concrete, class... Args>
    void BindFactory() {
        static constexpr detail::Recipe<Interface, Args...> recipe{
            [](Container& scope, Args... args) -> std::shared_ptr<Interface> {
                return detail::Make<Concrete>(scope, std::forward<Args>(args)...);
            }};
        BindInstance(recipe);
    }

    /// Forgets this scope's bindings for `T`, so that another can take their place.
    template <class T>
    void Unbind() {
        _contracts.erase(detail::TypeOf<T>.Key);
    }

    template <class T>
    bool Has(const Id& id = {}) {
        return Find(detail::TypeOf<T>, id).first != nullptr;
    }

    template <class T>
    T& Resolve(const Id& id = {}) {
        return *static_cast<T*>(detail::Resolve(*this, detail::TypeOf<T>, id));
    }

    template <class T>
    T* TryResolve(const Id& id = {}) {
        return static_cast<T*>(detail::TryResolve(*this, detail::TypeOf<T>, id));
    }

    /// This scope's own bindings for `T`, in binding order. `All<T>` includes the parents'.
    template <class T>
    std::vector<T*> ResolveOwn() {
        std::vector<T*> services;
        for (void* service : ResolveOwn(detail::TypeOf<T>)) {
            services.push_back(static_cast<T*>(service));
        }
        return services;
    }

    /// Makes an unbound object, as `Factory<T, Args...>` would.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        return Factory<T, Args&&...>(*this).Create(std::forward<Args>(args)...);
    }

    /// Makes every non-lazy, initialisable or disposable service, then initialises; both in binding order.
    void Start();
    /// Disposes what it made, oldest first. Everything stays valid, so this may be called from inside the scope.
    void Dispose();

private:
    template <class T>
    friend class Binder;
    friend void* detail::TryResolve(Container&, const detail::Type&, const Id&);
    friend std::vector<void*> detail::ResolveAll(Container&, const detail::Type&);

    struct Contract {
        detail::Binding* Source;
        detail::Cast Cast;
    };
    struct Instance {
        void* Object;
        const detail::Traits* Traits;
    };

    template <class T>
    static void* ConstructPlain(Container& scope) {
        return detail::Construct<T>(scope);
    }

    template <class T>
    Binder<T> Add(const detail::Traits& traits, std::function<void*(Container&)> make) {
        return Binder<T>(*this, AddBinding(detail::TypeOf<T>, traits, std::move(make)));
    }

    detail::Binding& AddBinding(const detail::Type& type, const detail::Traits& traits,
                                std::function<void*(Container&)> make);
    detail::Binding& AddInstance(const detail::Type& type, void* object);
    void AddContract(detail::Binding& binding, TypeId type, detail::Cast cast);
    std::pair<Container*, Contract> Find(const detail::Type& type, const Id& id);
    std::vector<void*> ResolveOwn(const detail::Type& type);
    void* Get(Contract contract);
    void* Get(detail::Binding& binding);

    Container* _parent;
    std::deque<detail::Binding> _bindings;
    std::unordered_map<TypeId, std::vector<Contract>> _contracts;
    std::vector<Instance> _instances;
    size_t _disposedCount = 0;
};

/// Completes one binding. The object can always be had by its own type as well.
template <class T>
class Binder {
public:
    Binder(Container& container, detail::Binding& binding) : _container(container), _binding(binding) {}

    template <class... Interfaces>
    Binder& As() {
        static_assert((std::is_base_of_v<Interfaces, T> && ...));
        (AddContract<Interfaces>(), ...);
        return *this;
    }

    /// Made when the scope starts, whether or not anything asks for it.
    Binder& NonLazy() {
        _binding.NonLazy = true;
        return *this;
    }

    /// A new instance for every request. Each lives until the scope ends.
    Binder& Transient() {
        _binding.Transient = true;
        return *this;
    }

    /// Found only through `Keyed<T>` or `Resolve<T>(id)`.
    Binder& WithId(Id id) {
        _binding.Id = std::move(id.Text);
        return *this;
    }

private:
    template <class Interface>
    void AddContract() {
        _container.AddContract(_binding, detail::TypeOf<Interface>.Key, detail::CastTo<const T, const Interface>);
    }

    Container& _container;
    detail::Binding& _binding;
};

}  // namespace homeroom::di
