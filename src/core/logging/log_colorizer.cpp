/*
 * Splits a log line into words and the text between them, and wraps each word that is a known
 * keyword in its colour. The separators are copied unchanged.
 */
#include "core/logging/log_colorizer.h"

#include <algorithm>
#include <cctype>

#include "extensions/string_extensions.h"
#include "platform/text/strings.h"

namespace homeroom::LogColorizer {
namespace {

struct KeywordColor {
    std::string_view Keyword;
    std::string_view Hex;
};

constexpr std::string_view ServiceColor = "#841fe5";
constexpr std::string_view AlarmColor = "#fa2e39";

constexpr KeywordColor KeywordColors[] = {
    {"true", "#26ca07"},
    {"false", "#ca1407"},
    {"DataPlatform", "#e17a14"},
    {"Ads", "#14e1e1"},
    {"IAP", "#da25a4"},
    {"Savegame", "#dbe203"},
    {"Time", "#3fab5b"},
    {"Cloud", "#2a89f8"},
    {"Friend", "#e2c16f"},
    {"Attribution", ServiceColor},
    {"CrashReporting", ServiceColor},
    {"Social", ServiceColor},
    {"Fatal", AlarmColor},
    {"GAME", AlarmColor},
};

// Bytes outside ASCII count as word characters, so a UTF-8 sequence is never cut in two. The
// unsigned parameter keeps such bytes in the range that `std::isalnum` accepts.
bool IsWordCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_' || !isascii(character);
}

std::string ColorizeWord(std::string_view word) {
    for (const auto& [keyword, hex] : KeywordColors) {
        // The whole word has to match: "Timeout" and "Time_left" stay plain. The word keeps its
        // own case.
        if (text::EqualsIgnoreCase(word, keyword)) return StringExtensions::Colorize(word, hex);
    }
    return std::string(word);
}

}  // namespace

std::string Colorize(std::string_view logMessage) {
    std::string result;
    for (auto at = logMessage.begin(); at != logMessage.end();) {
        // For "[Savegame] ok" the first word is empty and only "[" is copied. Then come "Savegame"
        // with "] ", and "ok". Each round consumes at least one character, so the loop ends.
        const auto wordEnd = std::find_if_not(at, logMessage.end(), IsWordCharacter);
        const auto nextWord = std::find_if(wordEnd, logMessage.end(), IsWordCharacter);
        result.append(ColorizeWord({at, wordEnd})).append(wordEnd, nextWord);
        at = nextWord;
    }
    return result;
}

}  // namespace homeroom::LogColorizer
