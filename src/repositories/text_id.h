#pragma once

#include <compare>
#include <string_view>
#include <type_traits>

namespace homeroom {

namespace detail {
/// The one lasting copy of the text. An empty text fails a guard that names `idType`, and is kept all the same.
std::string_view InternId(std::string_view text, std::string_view idType);
}  // namespace detail

/// The base of an id that is a text. It only points at a literal or an interned copy, so it costs nothing to copy
/// and a glossary can be `constexpr`.
template <class Derived>
class TextId {
public:
    constexpr std::string_view Value() const { return _value; }

    /// Files hold the plain text, as a value or as a key.
    static Derived FromJson(const auto& json) { return Derived(json.AsString()); }
    std::string_view ToJson() const { return _value; }

    auto operator<=>(const TextId&) const = default;

protected:
    constexpr TextId() = default;
    constexpr TextId(std::string_view value, std::string_view idType)
        : _value(std::is_constant_evaluated() && !value.empty() ? value : detail::InternId(value, idType)) {}

private:
    std::string_view _value;
};

}  // namespace homeroom
