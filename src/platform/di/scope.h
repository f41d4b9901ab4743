#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/type_name.h"

namespace homeroom {

/// A service that is made when its scope starts, and started once everything is bound, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service that is made when its scope starts, and told when the scope ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// An object whose `Setup` runs right after the container has made it, when a lazy handle can already find it.
class ISetup {
public:
    virtual ~ISetup() = default;
    virtual void Setup() = 0;
};

namespace di {

class Container;

/// A missing or ambiguous binding, or a cycle. The message has the chain of types.
struct ResolutionException : InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
};

/// Tells bindings of one type apart: a name, a number or an enumeration value.
struct Id {
    Id() = default;
    Id(const char* name) : Text(name) {}
    Id(std::string name) : Text(std::move(name)) {}
    template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T>
    Id(T value) : Text(std::to_string(static_cast<long>(value))) {}

    std::string Text;
};

/// The untyped side of the container, which is all that the handles in `deps.h` need.
namespace detail {

struct Type {
    TypeId Key;
    std::string (*Name)();
};

template <class T>
inline constexpr Type TypeOf{TypeIdOf<std::remove_cv_t<T>>(), TypeName<std::remove_cv_t<T>>};

void* Resolve(Container& container, const Type& type, const Id& id = {});
void* TryResolve(Container& container, const Type& type, const Id& id = {});
std::vector<void*> ResolveAll(Container& container, const Type& type);

/// Names the object under construction in the message of any failure meanwhile.
class Making {
public:
    explicit Making(const Type& type);
    Making(const Making&) = delete;
    ~Making();
};

}  // namespace detail
}  // namespace di
}  // namespace homeroom
