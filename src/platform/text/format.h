#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"
#include "platform/base/errors.h"
#include "platform/text/culture.h"
#include "platform/text/numbers.h"

namespace homeroom::text {

template <class T>
concept HasToString = requires(const T& value) { std::string(value.ToString()); };

namespace detail {
template <class T>
struct IsWritable : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || HasToString<T> ||
                                       std::is_convertible_v<const T&, std::string_view> || std::same_as<T, Error>> {};
template <class T>
struct IsWritable<std::optional<T>> : IsWritable<T> {};
}  // namespace detail

/// Numbers, booleans, texts, enumerations, errors, anything with `ToString()`, and optionals of these.
template <class T>
concept Writable = detail::IsWritable<T>::value;

/// One value as text: `ToString(1500, "N0", culture)`. The format applies to numbers only.
template <Writable T>
std::string ToString(const T& value, std::string_view format = {}, const Culture& culture = InvariantCulture()) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatNumber(value, format, culture);
    } else if constexpr (std::is_integral_v<T>) {
        return FormatNumber(std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>{value}, format, culture);
    } else if constexpr (enums::Named<T>) {
        return enums::ToString(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(value));
    } else if constexpr (std::same_as<T, Error>) {
        return value ? Describe(value) : std::string();
    } else if constexpr (HasToString<T>) {
        return std::string(value.ToString());
    } else {
        return value ? text::ToString(*value, format, culture) : std::string();
    }
}

/// A reference to a value that can be written as text. Only for parameters: it does not keep the value alive.
class Arg {
public:
    /// Writes nothing.
    Arg() = default;
    Arg(const char* text) : _value(text), _write(&WriteCharacters) {}
    template <Writable T>
        requires(!std::is_array_v<T>)
    Arg(const T& value) : _value(&value), _write(&WriteValue<T>) {}

    std::string Write(std::string_view format = {}, const Culture& culture = InvariantCulture()) const;

private:
    static std::string WriteCharacters(const void* text, std::string_view, const Culture&);
    template <class T>
    static std::string WriteValue(const void* value, std::string_view format, const Culture& culture) {
        return text::ToString(*static_cast<const T*>(value), format, culture);
    }

    const void* _value = nullptr;
    std::string (*_write)(const void*, std::string_view, const Culture&) = nullptr;
};

using Args = std::initializer_list<Arg>;

/// `Format` for callers that pass their own arguments on.
std::string FormatArgs(const Culture& culture, std::string_view format, Args args);

/// Replaces "{0}" and "{1:D2}" by the arguments; "{{" and "}}" are braces. Throws `FormatException`.
template <class... Values>
std::string Format(const Culture& culture, std::string_view format, const Values&... values) {
    return FormatArgs(culture, format, {Arg(values)...});
}

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatArgs(InvariantCulture(), format, {Arg(values)...});
}

}  // namespace homeroom::text
