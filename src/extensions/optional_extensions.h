#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/rx/observable.h"

namespace homeroom {

namespace detail {

[[noreturn]] void ThrowEmptyOptional();
[[noreturn]] void ThrowEmptyOptional(std::string_view message);

/// The item with what the functions derive from it, or nothing if one of them gives nothing. All are called, in order.
template <class T, class... Funcs>
auto WithDerived(const T& item, const Funcs&... funcs) {
    const auto join = [&](const auto&... options) {
        return (options && ...) ? std::optional(std::make_tuple(item, *options...)) : std::nullopt;
    };
    return std::apply(join,
                      std::tuple<std::decay_t<std::invoke_result_t<Funcs, const T&>>...>{std::invoke(funcs, item)...});
}

}  // namespace detail

inline namespace OptionalExtensions {

template <class T>
T ValueOrThrow(std::optional<T> optional) {
    if (!optional) detail::ThrowEmptyOptional();
    return std::move(*optional);
}

/// `message` is a text, or a function that is called only if there is no value.
template <class T, class Message>
T ValueOrThrow(std::optional<T> optional, const Message& message) {
    if (optional) return std::move(*optional);
    if constexpr (std::invocable<Message>) {
        detail::ThrowEmptyOptional(message());
    } else {
        detail::ThrowEmptyOptional(message);
    }
}

/// The values of the optionals that have one.
template <std::ranges::input_range R>
auto WhereIsPresent(R&& optionals) {
    std::vector<typename std::ranges::range_value_t<R>::value_type> values;
    for (const auto& optional : optionals) {
        if (optional) values.push_back(*optional);
    }
    return values;
}

template <class T>
rx::Observable<T> WhereIsPresent(const rx::Observable<std::optional<T>>& optionals) {
    return optionals.Where([](const std::optional<T>& optional) { return optional.has_value(); })
        .Select([](const std::optional<T>& optional) { return *optional; });
}

/// Tuples of an item and the values that the functions derive from it, for the items where all of them give one.
template <std::ranges::input_range R, class... Funcs>
auto WhereArePresent(R&& items, Funcs... funcs) {
    return WhereIsPresent(items |
                          std::views::transform([&](const auto& item) { return detail::WithDerived(item, funcs...); }));
}

template <class T, class... Funcs>
auto WhereArePresent(const rx::Observable<T>& items, Funcs... funcs) {
    return WhereIsPresent(items.Select([=](const T& item) { return detail::WithDerived(item, funcs...); }));
}

/// `WhereArePresent` for one function, on a sequence or a stream.
template <class Items, class Func>
auto WhereIsPresent(Items&& items, Func func) {
    return WhereArePresent(items, std::move(func));
}

}  // namespace OptionalExtensions

}  // namespace homeroom
