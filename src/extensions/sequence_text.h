/*
 * Turns sequences and maps into one string. The public functions differ in brackets, separators
 * and mappers, and all lead to `JoinMapped`, which maps each element, converts the result to text
 * and joins the pieces. Maps are told apart by their `mapped_type` and get a key and a value
 * mapper.
 */
#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace homeroom {

namespace detail {

// `std::invoke` lets the mapper be a pointer to a member as well as a function.
template <class R, class Mapper>
std::string JoinMapped(R&& source, std::string_view separator, Mapper mapper) {
    std::vector<std::string> texts;
    for (auto&& element : source) {
        texts.push_back(text::ToString(std::invoke(mapper, element)));
    }
    return text::Join(separator, texts);
}

template <class T>
concept Dictionary = requires { typename std::remove_cvref_t<T>::mapped_type; };

// Keeps text from being taken for a mapper: in `ToFormattedString(list, "; ")` the second argument
// converts to `std::string_view`, so it can only be the separator.
template <class T>
concept Mapper = !std::convertible_to<T, std::string_view>;

}  // namespace detail

/// Sequences and maps as text for logs and messages.
inline namespace SequenceText {

/// "[1, 2]"
template <std::ranges::input_range R, class Mapper = std::identity>
std::string ToPrettyString(R&& source, Mapper toString = {}) {
    return "[" + detail::JoinMapped(source, ", ", toString) + "]";
}

/// One element a line, without a final line break.
template <std::ranges::input_range R, class Mapper = std::identity>
std::string ToMultiLineString(R&& source, Mapper toString = {}) {
    return detail::JoinMapped(source, "\n", toString);
}

/// "{a, b}"
template <std::ranges::input_range R, detail::Mapper Mapper>
std::string ToFormattedString(R&& list, Mapper mapper, std::string_view separator = ", ")
    requires(!detail::Dictionary<R>)
{
    return "{" + detail::JoinMapped(list, separator, mapper) + "}";
}

template <std::ranges::input_range R>
std::string ToFormattedString(R&& list, std::string_view separator = ", ")
    requires(!detail::Dictionary<R>)
{
    return ToFormattedString(list, std::identity(), separator);
}

/// "{a=1, b=2}"
template <detail::Dictionary Map, detail::Mapper KeyMapper, detail::Mapper ValueMapper>
std::string ToFormattedString(const Map& map, KeyMapper keyMapper, ValueMapper valueMapper,
                              std::string_view elementSeparator = ", ", std::string_view keyValueSeparator = "=") {
    // Each entry becomes one text before the joining, so a=1 and b=2 give "a=1" and "b=2". The
    // mappers are called directly here, so unlike those for sequences they cannot be pointers to
    // members.
    const auto entryText = [&](const auto& entry) {
        return text::Format("{0}{1}{2}", keyMapper(entry.first), keyValueSeparator, valueMapper(entry.second));
    };
    return "{" + detail::JoinMapped(map, elementSeparator, entryText) + "}";
}

template <detail::Dictionary Map>
std::string ToFormattedString(const Map& map, std::string_view elementSeparator = ", ",
                              std::string_view keyValueSeparator = "=") {
    return ToFormattedString(map, std::identity(), std::identity(), elementSeparator, keyValueSeparator);
}

}  // namespace SequenceText

}  // namespace homeroom
