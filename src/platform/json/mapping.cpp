#include "platform/json/mapping.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "platform/json/csv.h"

namespace homeroom::json {

void Require(bool condition, std::string_view rule) {
    if (!condition) throw JsonException(std::string(rule));
}

namespace detail {
namespace {

constexpr char CellListSeparator = ';';

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

void Reader::Read(const Value& json, Value& target) {
    target = json;
}

void Reader::Read(const Value& json, std::string& target) {
    target = json.IsNull() ? std::string() : json.AsString();
}

void Reader::ReadRoot(const Value& json, Field field) {
    try {
        field.Read(*this, json, field.Target);
    } catch (const Exception& error) {
        throw JsonException(error.Message(), Path());
    }
}

void Reader::ReadAt(Step step, const Value& json, Field field) {
    // A failure leaves its steps on the path, for `ReadRoot` to report.
    _path.push_back(step);
    field.Read(*this, json, field.Target);
    _path.pop_back();
}

void Reader::ReadKey(const std::string& key, Field field) {
    const bool wasText = std::exchange(_options.ScalarsAsText, true);
    ReadAt(key, key, field);
    _options.ScalarsAsText = wasText;
}

void Reader::ReadFields(const Value& json, std::span<const std::string_view> keys, std::span<const Field> fields,
                        bool requireRecords) {
    for (size_t index = 0; requireRecords && index < fields.size(); ++index) {
        const Value* member = json.Find(keys[index]);
        const bool isMissing = fields[index].IsRecord && (!member || member->IsNull());
        if (isMissing) throw JsonException(fmt::format("the record \"{}\" is missing", keys[index]));
    }
    if (json.IsNull()) return;
    for (const Member& member : json.AsObject()) {
        const auto key = std::ranges::find(keys, member.Key);
        if (key != keys.end()) {
            ReadAt(*key, member.Value, fields[key - keys.begin()]);
        } else if (!_options.IgnoreUnknownKeys) {
            throw JsonException(fmt::format("unknown key \"{}\"", member.Key));
        }
    }
}

Value Reader::Scalar(const Value& json) const {
    if (!_options.ScalarsAsText || !json.IsString()) return json;
    const std::string& text = json.AsString();
    if (text == "true" || text == "false") return text == "true";
    if (const auto integer = ParseNumber<int64_t>(text)) return *integer;
    if (const auto number = ParseNumber<double>(text)) return *number;
    return json;
}

const Array& Reader::Elements(const Value& json, Array& cellParts) const {
    if (_options.ScalarsAsText && json.IsString()) {
        for (std::string& part : csv::SplitLine(json.AsString(), CellListSeparator)) {
            cellParts.emplace_back(std::move(part));
        }
        return cellParts;
    }
    return json.IsNull() ? cellParts : json.AsArray();
}

std::string Reader::Path() const {
    std::string path;
    for (const Step& step : _path) {
        if (const auto* key = std::get_if<std::string_view>(&step)) {
            path.append(path.empty() ? "" : ".").append(*key);
        } else {
            path += fmt::format("[{}]", std::get<size_t>(step));
        }
    }
    return path;
}

void AddField(Object& members, std::string_view key, Value value, WriteOptions options) {
    if (!options.OmitNulls || !value.IsNull()) members.push_back({std::string(key), std::move(value)});
}

void AddEntry(Object& members, const Value& key, Value value) {
    members.push_back({key.IsString() ? key.AsString() : key.ToString(), std::move(value)});
}

}  // namespace detail
}  // namespace homeroom::json
