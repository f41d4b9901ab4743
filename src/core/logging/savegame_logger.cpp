/*
 * Passes savegame errors on to the injected logger, prefixing those that come through `Log`.
 */
#include "core/logging/savegame_logger.h"

namespace homeroom {
namespace {

constexpr std::string_view Category = "[Savegame]";

}  // namespace

void SavegameLogger::Error(const homeroom::Error& error) {
    _logger.Error(MessageOf(error), error);
}

void SavegameLogger::Log(LogLevel level, std::string_view message, const homeroom::Error& error) {
    // Lower levels stop here, before any text is formatted.
    if (level >= LogLevel::Error) _logger.Log(level, text::Format("{0} {1}", Category, message), error);
}

}  // namespace homeroom
