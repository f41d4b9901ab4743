#pragma once

#include <algorithm>

#include "platform/di/scope.h"
#include "platform/loop/deferred.h"
#include "platform/rx/disposable.h"

/// What a class may list in its `Deps` aggregate: a reference to any bound type, or one of the handles below.
namespace homeroom::di {

/// A service that is resolved on first use. It breaks a cycle, or puts off making a view.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}

    T& Value() const {
        if (!_value) _value = static_cast<T*>(detail::Resolve(*_container, detail::TypeOf<T>));
        return *_value;
    }
    T& operator*() const { return Value(); }
    T* operator->() const { return &Value(); }

private:
    Container* _container;
    mutable T* _value = nullptr;
};

/// A service that may not be bound.
template <class T>
class Optional {
public:
    explicit Optional(Container& container)
        : _value(static_cast<T*>(detail::TryResolve(container, detail::TypeOf<T>))) {}

    explicit operator bool() const { return _value != nullptr; }
    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }

private:
    T* _value;
};

/// Every binding of a type that has no id, in binding order, the innermost scope's first.
template <class T>
class All : public std::vector<T*> {
public:
    explicit All(Container& container) {
        for (void* service : detail::ResolveAll(container, detail::TypeOf<T>)) {
            this->push_back(static_cast<T*>(service));
        }
    }
};

/// The bindings of a type that were made `WithId`.
template <class T>
class Keyed {
public:
    explicit Keyed(Container& container) : _container(&container) {}

    T& operator[](const Id& id) const { return *static_cast<T*>(detail::Resolve(*_container, detail::TypeOf<T>, id)); }
    T* Find(const Id& id) const { return static_cast<T*>(detail::TryResolve(*_container, detail::TypeOf<T>, id)); }

private:
    Container* _container;
};

template <class D>
struct Nested;
template <class T, class... Args>
class Factory;

namespace detail {

template <class T>
inline constexpr bool IsHandle = false;
template <class T>
inline constexpr bool IsHandle<Lazy<T>> = true;
template <class T>
inline constexpr bool IsHandle<Optional<T>> = true;
template <class T>
inline constexpr bool IsHandle<All<T>> = true;
template <class T>
inline constexpr bool IsHandle<Keyed<T>> = true;
template <class D>
inline constexpr bool IsHandle<Nested<D>> = true;
template <class T, class... Args>
inline constexpr bool IsHandle<Factory<T, Args...>> = true;

/// Converts to whatever field it initialises.
struct AnyField {
    template <class T>
        requires(!IsHandle<std::remove_cv_t<T>>)
    operator T&() const {
        return *static_cast<T*>(Resolve(From, TypeOf<T>));
    }

    template <class H>
        requires IsHandle<H>
    operator H() const {
        return H(From);
    }

    Container& From;
};

/// No field can be left out, so the shortest initialiser list that compiles has one entry for each.
template <class D, class... Fields>
D Fill(Container& container, const Fields&... fields) {
    constexpr size_t mostFields = 48;
    if constexpr (requires { D{fields...}; }) {
        return D{fields...};
    } else if constexpr (sizeof...(Fields) < mostFields) {
        return Fill<D>(container, fields..., AnyField{container});
    } else {
        static_assert(sizeof(D) == 0, "Deps must be an aggregate of references and di handles");
    }
}

/// `new T(deps, args...)`, or `new T(args...)` for a class that needs nothing.
template <class T, class... Args>
T* Construct([[maybe_unused]] Container& container, Args&&... args) {
    if constexpr (requires { typename T::Deps; }) {
        return new T(Fill<typename T::Deps>(container), std::forward<Args>(args)...);
    } else {
        return new T(std::forward<Args>(args)...);
    }
}

template <class T, class... Args>
std::shared_ptr<T> Make(Container& container, Args&&... args) {
    const Making making(TypeOf<T>);
    auto made = ShareDeferred(Construct<T>(container, std::forward<Args>(args)...));
    if constexpr (std::is_base_of_v<ISetup, T>) static_cast<ISetup&>(*made).Setup();
    return made;
}

/// What `Container::BindFactory` binds.
template <class T, class... Args>
struct Recipe {
    std::shared_ptr<T> (*Make)(Container&, Args...);
};

template <class Arg>
void NoteDisposer([[maybe_unused]] IDisposer*& owner, [[maybe_unused]] std::remove_reference_t<Arg>& argument) {
    if constexpr (std::is_convertible_v<Arg, IDisposer&>) owner = owner ? owner : &argument;
}

}  // namespace detail

/// The `Deps` of a base class or a member, filled like any other: `Base(deps._base.Value)`.
template <class D>
struct Nested {
    explicit Nested(Container& container) : Value(detail::Fill<D>(container)) {}
    D Value;
};

/// Makes objects from their `Deps` and run-time arguments. A concrete `T` needs no binding; an interface needs
/// `BindFactory`. If an argument is an `IDisposer&`, the first such keeps the object alive until it ends.
template <class T, class... Args>
class Factory {
public:
    explicit Factory(Container& container) : _container(&container) {}

    std::shared_ptr<T> Create(Args... args) const {
        IDisposer* owner = nullptr;
        (detail::NoteDisposer<Args>(owner, args), ...);
        auto made = Make(std::forward<Args>(args)...);
        if (owner) owner->Add(rx::KeepAlive(made));
        return made;
    }

private:
    std::shared_ptr<T> Make(Args&&... args) const {
        if constexpr (std::is_abstract_v<T>) {
            using Recipe = detail::Recipe<T, Args...>;
            const auto* recipe = static_cast<Recipe*>(detail::Resolve(*_container, detail::TypeOf<Recipe>));
            return recipe->Make(*_container, std::forward<Args>(args)...);
        } else {
            return detail::Make<T>(*_container, std::forward<Args>(args)...);
        }
    }

    Container* _container;
};

}  // namespace homeroom::di
