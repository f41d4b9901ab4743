#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace homeroom {

namespace detail {
std::string TypeNameFromSignature(std::string_view signature);
}

/// A type's name for messages, without the game's namespace. The type may be incomplete.
template <class T>
std::string TypeName() {
    return detail::TypeNameFromSignature(__PRETTY_FUNCTION__);
}

std::string TypeName(const std::type_info& type);

/// Identifies a type, complete or not, by the address of a variable.
using TypeId = const void*;

namespace detail {
template <class T>
inline char typeTag;
}

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::typeTag<T>;
}

}  // namespace homeroom
