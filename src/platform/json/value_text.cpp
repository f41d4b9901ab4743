#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/json/value.h"

namespace homeroom::json {
namespace {

/// Receives the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value TakeRoot() { return std::move(_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(Array{}); }
    bool end_array() override { return Close(); }
    bool start_object(size_t) override { return Open(Object{}); }
    bool key(std::string& key) override {
        _open.back().AsObject().push_back({std::move(key), nullptr});
        return true;
    }
    bool end_object() override {
        RequireDistinctKeys(_open.back().AsObject());
        return Close();
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        constexpr size_t MaxLength = 300;
        const std::string_view message = error.what();
        throw JsonException(std::string(message.substr(message.find("] ") + 2, MaxLength)));
    }

private:
    static void RequireDistinctKeys(const Object& members) {
        std::vector<std::string_view> keys(members.size());
        std::ranges::transform(members, keys.begin(), &Member::Key);
        std::ranges::sort(keys);
        const auto twice = std::ranges::adjacent_find(keys);
        if (twice != keys.end()) throw JsonException(fmt::format("the key \"{}\" is given twice", *twice));
    }

    bool Add(Value value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().AsArray().push_back(std::move(value));
        } else {
            _open.back().AsObject().back().Value = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        if (_open.size() == MaxDepth) throw JsonException(fmt::format("nested deeper than {} levels", MaxDepth));
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Value container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Value> _open;
    Value _root;
};

class TextWriter {
public:
    static std::string TextOf(const Value& value, bool indented) {
        TextWriter writer(indented);
        writer.Write(value);
        return std::move(writer._text);
    }

private:
    explicit TextWriter(bool indented) : _indented(indented) {}

    void Write(const Value& value) {
        switch (value.Kind()) {
            case Kind::Null: _text += "null"; break;
            case Kind::Boolean: _text += value.AsBool() ? "true" : "false"; break;
            case Kind::Integer: _text += std::to_string(value.AsInt64()); break;
            case Kind::Float: WriteFloat(value.AsDouble()); break;
            case Kind::String: WriteString(value.AsString()); break;
            case Kind::Array: WriteAll('[', value.AsArray(), ']'); break;
            case Kind::Object: WriteAll('{', value.AsObject(), '}'); break;
        }
    }

    void Write(const Member& member) {
        WriteString(member.Key);
        _text += _indented ? ": " : ":";
        Write(member.Value);
    }

    template <class Child>
    void WriteAll(char open, const std::vector<Child>& children, char close) {
        _text += open;
        ++_depth;
        for (const Child& child : children) {
            if (&child != children.data()) _text += ',';
            BreakLine();
            Write(child);
        }
        --_depth;
        if (!children.empty()) BreakLine();
        _text += close;
    }

    void WriteFloat(double value) {
        if (std::isnan(value)) return WriteString("NaN");
        if (std::isinf(value)) return WriteString(value > 0 ? "Infinity" : "-Infinity");
        const std::string digits = fmt::format("{}", value);
        _text += digits;
        if (digits.find_first_of(".e") == std::string::npos) _text += ".0";
    }

    void WriteString(const std::string& text) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, isPlain)) {
            _text.append(1, '"').append(text).append(1, '"');
        } else {
            // Bytes that are not UTF-8 are replaced, since the parser would refuse the whole document.
            _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void BreakLine() {
        if (_indented) _text.append(1, '\n').append(2 * _depth, ' ');
    }

    bool _indented;
    size_t _depth = 0;
    std::string _text;
};

}  // namespace

Value Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::string Value::ToString() const {
    return TextWriter::TextOf(*this, false);
}

std::string Value::ToIndentedString() const {
    return TextWriter::TextOf(*this, true);
}

}  // namespace homeroom::json
