/*
 * Turns CSV text into one JSON object per row, keyed by the header's names. `ForEachRow` cuts the
 * text into lines, takes the first that is neither blank nor a comment as the header, and sends
 * the later ones through `SplitLine` and `RowOf` to the callback. Lines are cut before quotes are
 * looked at, so a quoted cell cannot span two of them.
 */
#include "platform/json/csv.h"

#include <algorithm>

#include <fmt/core.h>

namespace homeroom::csv {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    // For text that is all blanks the search gives `npos`, which `min` turns into the whole
    // length. Below, `npos + 1` wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

json::Value RowOf(const std::vector<std::string>& header, std::vector<std::string> cells) {
    if (cells.size() != header.size()) {
        throw FormatException(fmt::format("expected {} cells, found {}", header.size(), cells.size()));
    }
    json::Object row;
    for (size_t column = 0; column < cells.size(); ++column) {
        // An empty cell leaves its field out of the object altogether.
        if (!cells[column].empty()) row.push_back({header[column], std::move(cells[column])});
    }
    return row;
}

}  // namespace

std::vector<std::string> SplitLine(std::string_view line, char separator) {
    std::vector<std::string> cells(1);
    bool isQuoted = false;
    char previous = 0;
    for (const char character : line) {
        if (character == '"') {
            // In `"a""b"` the second quote closes, and the third adds a quote and opens again,
            // which gives `a"b`.
            if (!isQuoted && previous == '"') cells.back() += '"';
            isQuoted = !isQuoted;
        } else if (character == separator && !isQuoted) {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
        previous = character;
    }
    if (isQuoted) throw FormatException("a quote is not closed");
    for (std::string& cell : cells) {
        // Quotes are gone by now, so blanks at the edges of a quoted cell are trimmed too.
        cell = std::string(Trim(cell));
    }
    return cells;
}

void ForEachRow(std::string_view text, const std::function<void(const json::Value& row)>& onRow) {
    std::vector<std::string> header;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view rawLine = text.substr(0, text.find('\n'));
        // The 1 is for the line break; `min` covers a last line without one.
        text.remove_prefix(std::min(rawLine.size() + 1, text.size()));
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            if (header.empty()) {
                header = SplitLine(line);
            } else {
                onRow(RowOf(header, SplitLine(line)));
            }
        } catch (const Exception& error) {
            // The number counts blank and comment lines too, so it matches the line in the text.
            // Errors from `onRow` also get it.
            throw FormatException(fmt::format("row {}: {}", lineNumber, error.Message()));
        }
    }
}

}  // namespace homeroom::csv
