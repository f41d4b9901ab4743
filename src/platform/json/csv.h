#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/value.h"

namespace homeroom::csv {

/// The cells of one line, trimmed. Double quotes protect a separator; inside them a quote is written twice.
std::vector<std::string> SplitLine(std::string_view line, char separator = ',');

/// Hands over each row as an object of strings, keyed by the header line and without its empty cells. Blank lines and
/// lines that start with '#' are skipped. A failure, also of `onRow`, becomes a `FormatException` that names the row
/// by its line number.
void ForEachRow(std::string_view text, const std::function<void(const json::Value& row)>& onRow);

}  // namespace homeroom::csv
