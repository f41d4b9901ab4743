/*
 * Puts a category in front of logged errors and prepares server answers for quoting.
 */
#include "backend/backend_loggers.h"

#include "platform/http/message.h"
#include "platform/text/strings.h"

namespace homeroom {

void CategoryLogger::Log(LogLevel level, std::string_view message, const homeroom::Error& error) {
    if (level >= LogLevel::Error) _logger.Log(level, text::Format("{0} {1}", _category, message), error);
}

std::string QuoteAnswer(std::string_view body, std::string_view key) {
    constexpr size_t MostCharacters = 1000;
    constexpr std::string_view Mask = "***";
    // The key is masked before the cut, because a key split at the 1000th character would no
    // longer match. Its escaped form is masked as well.
    const std::string masked =
        key.empty() ? std::string(body) : text::Replace(text::Replace(body, key, Mask), http::Escape(key), Mask);
    return std::string(text::FirstCharacters(masked, MostCharacters));
}

}  // namespace homeroom
