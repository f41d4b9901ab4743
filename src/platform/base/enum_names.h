#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/errors.h"
#include "platform/base/name_list.h"

/// Gives an enumeration its names. Write it after the enumeration, in the same namespace:
///
///     enum class CurrencyType { Cash = 0, SuperCash = 1 };
///     ENUM_NAMES(CurrencyType, Cash, SuperCash);
#define ENUM_NAMES(Type, ...)                                                                         \
    [[maybe_unused]] constexpr auto EnumTableOf(Type) {                                               \
        using enum Type;                                                                              \
        return ::homeroom::enums::Table{::homeroom::NameList{#__VA_ARGS__}, std::array{__VA_ARGS__}}; \
    }                                                                                                 \
    static_assert(std::is_enum_v<Type>)

namespace homeroom::enums {

template <class E, size_t Count>
struct Table {
    NameList Names;
    std::array<E, Count> Values;
};

template <class E, size_t Count>
Table(NameList, std::array<E, Count>) -> Table<E, Count>;

template <class E>
concept Named = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <Named E>
inline constexpr auto TableOf = EnumTableOf(E{});

/// Every value, in the order in which the names were given.
template <Named E>
constexpr const auto& Values() {
    return TableOf<E>.Values;
}

template <Named E>
constexpr std::optional<size_t> IndexOf(E value) {
    for (size_t index = 0; index < Values<E>().size(); ++index) {
        if (Values<E>()[index] == value) return index;
    }
    return std::nullopt;
}

template <Named E>
constexpr bool IsDefined(E value) {
    return IndexOf(value).has_value();
}

/// The value's name, or its number if it has none.
template <Named E>
std::string ToString(E value) {
    const auto index = IndexOf(value);
    return index ? std::string(TableOf<E>.Names.At(*index)) : std::to_string(static_cast<long long>(value));
}

template <Named E>
std::optional<E> TryParse(std::string_view name) {
    const auto index = TableOf<E>.Names.IndexOf(name);
    return index ? std::optional(Values<E>()[*index]) : std::nullopt;
}

/// Throws `FormatException`.
template <Named E>
E Parse(std::string_view name) {
    if (const auto value = TryParse<E>(name)) return *value;
    throw FormatException('"' + std::string(name) + "\" is not one of " + std::string(TableOf<E>.Names.Text));
}

}  // namespace homeroom::enums

namespace homeroom {
using enums::ToString;
}
