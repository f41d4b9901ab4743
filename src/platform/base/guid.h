#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace homeroom {

/// A 128-bit id. `High` holds the first sixteen digits of its text.
struct Guid {
    uint64_t High = 0;
    uint64_t Low = 0;

    static constexpr Guid Empty() { return {}; }
    /// A fresh random id from the loop's id stream.
    static Guid NewGuid();
    /// Reads 32 hexadecimal digits, with or without the four dashes.
    static std::optional<Guid> TryParse(std::string_view text);
    /// Throws `FormatException`.
    static Guid Parse(std::string_view text);

    /// Lower case, with dashes.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace homeroom

template <>
struct std::hash<homeroom::Guid> {
    size_t operator()(const homeroom::Guid& id) const noexcept { return id.High ^ id.Low; }
};
