/*
 * Wraps a catalogue number in a type of its own, so that it can't be confused with other integers,
 * and lets it serve as a key in ordered and hashed containers.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace homeroom {

/// Names a floor or wall covering of the decoration catalogue.
class DecorationComponentId {
public:
    constexpr DecorationComponentId() = default;
    // Explicit, so a plain number doesn't silently become an id.
    constexpr explicit DecorationComponentId(uint32_t value) : _value(value) {}

    constexpr uint32_t Value() const { return _value; }
    std::string ToString() const { return std::to_string(_value); }

    auto operator<=>(const DecorationComponentId&) const = default;

private:
    uint32_t _value = 0;
};

}  // namespace homeroom

template <>
struct std::hash<homeroom::DecorationComponentId> {
    size_t operator()(homeroom::DecorationComponentId id) const { return hash<uint32_t>()(id.Value()); }
};
