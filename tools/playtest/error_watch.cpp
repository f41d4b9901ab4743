/*
 * Sorts each logged line into expected or unexpected by searching it for the texts on a list that
 * only grows.
 */
#include "playtest/error_watch.h"

#include "platform/text/strings.h"

namespace homeroom::playtest {
namespace {

constexpr auto FirstStartLine = "Could not find the savegame file.";

}  // namespace

ErrorWatch::ErrorWatch() : _expectedTexts{FirstStartLine} {}

void ErrorWatch::Expect(std::string text) {
    _expectedTexts.push_back(std::move(text));
    // Hear appends to _unexpected again, so the list is emptied before the loop walks it. Lines
    // that still match nothing come back in their old order.
    for (const auto& line : std::exchange(_unexpected, {})) {
        Hear(line);
    }
}

bool ErrorWatch::HasLogged(std::string_view text) const {
    const auto matches = [text](const std::string& line) { return text::Contains(line, text); };
    return std::ranges::any_of(_expected, matches) || std::ranges::any_of(_unexpected, matches);
}

void ErrorWatch::Hear(std::string_view line) {
    const bool expected =
        std::ranges::any_of(_expectedTexts, [line](const auto& text) { return text::Contains(line, text); });
    (expected ? _expected : _unexpected).emplace_back(line);
}

}  // namespace homeroom::playtest
