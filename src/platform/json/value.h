#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/errors.h"

namespace homeroom::json {

/// Text that is not JSON, or JSON that does not have the expected shape.
class JsonException : public FormatException {
public:
    explicit JsonException(std::string rule, std::string path = {});

    /// What is wrong: "expected a number, found a string".
    const std::string& Rule() const { return _rule; }
    /// Where: "Schools[1].Cash". Empty for the root.
    const std::string& Path() const { return _path; }

private:
    std::string _rule;
    std::string _path;
};

enum class Kind { Null, Boolean, Integer, Float, String, Array, Object };

class Value;
struct Member;
using Array = std::vector<Value>;
/// Members in document order: `json::Object{{"Id", 7}, {"Tags", json::Array{"a", "b"}}}`.
using Object = std::vector<Member>;

/// A JSON document or a part of one. Whatever expects another kind than it finds throws `JsonException`.
class Value {
public:
    Value();
    Value(std::nullptr_t) : Value() {}
    template <std::same_as<bool> Boolean>
    Value(Boolean value) : Value() {
        _data.emplace<bool>(value);
    }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Value(Integer value) : Value(static_cast<int64_t>(value)) {}
    Value(int64_t value);
    Value(double value);
    /// Keeps the float's shortest decimal form: 0.1F is written as 0.1.
    Value(float value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(Array elements);
    Value(Object members);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    json::Kind Kind() const { return static_cast<json::Kind>(_data.index()); }
    bool IsNull() const { return Kind() == json::Kind::Null; }
    bool IsBool() const { return Kind() == json::Kind::Boolean; }
    bool IsInteger() const { return Kind() == json::Kind::Integer; }
    bool IsNumber() const { return IsInteger() || Kind() == json::Kind::Float; }
    bool IsString() const { return Kind() == json::Kind::String; }
    bool IsArray() const { return Kind() == json::Kind::Array; }
    bool IsObject() const { return Kind() == json::Kind::Object; }

    bool AsBool() const;
    /// Takes a float without a fraction too.
    int64_t AsInt64() const;
    int AsInt() const;
    /// Takes an integer too, and the strings that stand for what is not finite: "NaN", "Infinity", "-Infinity".
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member, or null if there is none or this is not an object.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, which has to exist.
    const Value& operator[](std::string_view key) const;
    Value& operator[](std::string_view key);
    /// Replaces the member in its place, or appends it. References to other members may become invalid.
    Value& Set(std::string_view key, Value value);
    /// False if there was no such member.
    bool Remove(std::string_view key);

    /// Compact text.
    std::string ToString() const;
    std::string ToIndentedString() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _data;
};

struct Member {
    std::string Key;
    json::Value Value;

    bool operator==(const Member&) const = default;
};

constexpr size_t MaxDepth = 64;

/// Throws `JsonException` for broken text, a key given twice, or nesting deeper than `MaxDepth`.
Value Parse(std::string_view text);

}  // namespace homeroom::json
