#pragma once

#include <functional>

#include "platform/json/csv.h"
#include "platform/json/mapping.h"

namespace homeroom::json {

/// Hands an asset's text to `read`. What that throws becomes a `ContentException` that names the file.
void ReadAsset(std::string_view path, const std::function<void(std::string_view text)>& read);

/// A JSON file under assets/: `LoadAsset<SchoolsConfig>("config/schools.json")`. Throws `ContentException`.
template <class T>
T LoadAsset(std::string_view path) {
    T result{};
    ReadAsset(path, [&](std::string_view text) { result = Deserialize<T>(text, {.RequireNamedEnums = true}); });
    return result;
}

/// The rows of a CSV text whose header line names the fields of `Row`. Throws `FormatException`.
template <class Row>
std::vector<Row> ParseTable(std::string_view text) {
    std::vector<Row> rows;
    csv::ForEachRow(text, [&](const Value& row) {
        rows.push_back(Read<Row>(row, {.RequireNamedEnums = true, .ScalarsAsText = true}));
    });
    return rows;
}

/// A CSV file under assets/: `LoadTable<FundingRow>("tables/funding.csv")`. Throws `ContentException`.
template <class Row>
std::vector<Row> LoadTable(std::string_view path) {
    std::vector<Row> rows;
    ReadAsset(path, [&](std::string_view text) { rows = ParseTable<Row>(text); });
    return rows;
}

}  // namespace homeroom::json
