#pragma once

#include <functional>
#include <optional>
#include <type_traits>

/// What `std::optional` lacks. The rest is plain C++: `if (value)`, `value_or`, `==` and `<`.
namespace homeroom::Optional {

template <class T>
std::optional<T> ToOptional(const T* pointer) {
    return pointer ? std::optional<T>(*pointer) : std::nullopt;
}

template <class T, class Predicate>
bool Matches(const std::optional<T>& optional, Predicate predicate) {
    return optional && std::invoke(predicate, *optional);
}

/// Calls `fallback` only if there is no value.
template <class T, std::invocable Fallback>
T ValueOr(const std::optional<T>& optional, Fallback fallback) {
    if (optional) return *optional;
    return fallback();
}

template <class T, class Some, class None>
auto Match(const std::optional<T>& optional, Some some, None none)
    -> std::remove_cvref_t<std::invoke_result_t<Some, const T&>> {
    if (optional) return std::invoke(some, *optional);
    return none();
}

template <class T, class Mapper>
auto Select(const std::optional<T>& optional, Mapper mapper)
    -> std::optional<std::remove_cvref_t<std::invoke_result_t<Mapper, const T&>>> {
    if (!optional) return std::nullopt;
    return std::invoke(mapper, *optional);
}

/// For a mapper that itself returns an optional.
template <class T, class Mapper>
auto SelectMany(const std::optional<T>& optional, Mapper mapper) {
    return Match(optional, mapper, [] { return std::nullopt; });
}

}  // namespace homeroom::Optional
