#include "platform/json/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace homeroom::json {
namespace {

[[noreturn]] void ThrowExpected(std::string_view expected, Kind found) {
    constexpr std::array Names{"null", "a boolean", "an integer", "a fraction", "a string", "an array", "an object"};
    throw JsonException(fmt::format("expected {}, found {}", expected, Names[static_cast<size_t>(found)]));
}

double WidenByDigits(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double widened = value;
    std::from_chars(digits.data(), end, widened);
    return widened;
}

}  // namespace

JsonException::JsonException(std::string rule, std::string path)
    : FormatException(path.empty() ? rule : path + ": " + rule), _rule(std::move(rule)), _path(std::move(path)) {}

Value::Value() = default;
Value::Value(int64_t value) : _data(value) {}
Value::Value(double value) : _data(value) {}
Value::Value(float value) : _data(WidenByDigits(value)) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(std::string_view value) : Value(std::string(value)) {}
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(Array elements) : _data(std::move(elements)) {}
Value::Value(Object members) : _data(std::move(members)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept {
    _data = std::move(other._data);
    return *this;
}

bool Value::AsBool() const {
    if (!IsBool()) ThrowExpected("a boolean", Kind());
    return std::get<bool>(_data);
}

int64_t Value::AsInt64() const {
    if (IsInteger()) return std::get<int64_t>(_data);
    const double* number = std::get_if<double>(&_data);
    if (!number || std::trunc(*number) != *number) ThrowExpected("an integer", Kind());
    if (std::abs(*number) >= 0x1p63) throw JsonException("the number is out of range");
    return static_cast<int64_t>(*number);
}

int Value::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw JsonException("the number is out of range");
    return static_cast<int>(number);
}

double Value::AsDouble() const {
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(_data));
    if (IsNumber()) return std::get<double>(_data);
    if (const auto* text = std::get_if<std::string>(&_data)) {
        if (*text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (*text == "Infinity") return std::numeric_limits<double>::infinity();
        if (*text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    ThrowExpected("a number", Kind());
}

const std::string& Value::AsString() const {
    if (!IsString()) ThrowExpected("a string", Kind());
    return std::get<std::string>(_data);
}

const Array& Value::AsArray() const {
    if (!IsArray()) ThrowExpected("an array", Kind());
    return std::get<Array>(_data);
}

Array& Value::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Object& Value::AsObject() const {
    if (!IsObject()) ThrowExpected("an object", Kind());
    return std::get<Object>(_data);
}

Object& Value::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Value* Value::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), key, &Member::Key);
    return found == AsObject().end() ? nullptr : &found->Value;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    if (!IsObject()) ThrowExpected("an object", Kind());
    if (const Value* member = Find(key)) return *member;
    throw JsonException(fmt::format("\"{}\" is missing", key));
}

Value& Value::operator[](std::string_view key) {
    return const_cast<Value&>(std::as_const(*this)[key]);
}

Value& Value::Set(std::string_view key, Value value) {
    if (Value* member = Find(key)) return *member = std::move(value);
    AsObject().push_back({std::string(key), std::move(value)});
    return AsObject().back().Value;
}

bool Value::Remove(std::string_view key) {
    Object& members = AsObject();
    const auto found = std::ranges::find(members, key, &Member::Key);
    if (found == members.end()) return false;
    members.erase(found);
    return true;
}

bool Value::operator==(const Value& other) const {
    return _data == other._data;
}

}  // namespace homeroom::json
