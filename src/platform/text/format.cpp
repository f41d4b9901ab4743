/*
 * Fills placeholders by scanning from brace to brace and letting each argument write itself
 * through the function it carries.
 */
#include "platform/text/format.h"

#include "platform/text/strings.h"

namespace homeroom::text {
namespace {

[[noreturn]] void ThrowMalformed(std::string_view format) {
    throw FormatException("The format \"" + std::string(format) + "\" does not fit its arguments");
}

}  // namespace

std::string Arg::Write(std::string_view format, const Culture& culture) const {
    // A null text and a default Arg both write nothing.
    return _value ? _write(_value, format, culture) : std::string();
}

std::string Arg::WriteCharacters(const void* text, std::string_view, const Culture&) {
    return static_cast<const char*>(text);
}

std::string FormatArgs(const Culture& culture, std::string_view format, Args args) {
    std::string result;
    auto rest = format;
    for (size_t brace = 0; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Doubled braces are checked before placeholders, so "{{0}}" comes out as "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const auto close = rest.find('}');
        // A close at 0 is a lone "}", and no close at all is an unfinished placeholder.
        if (close == 0 || close == std::string_view::npos) ThrowMalformed(format);
        const auto item = rest.substr(1, close - 1);
        const auto colon = item.find(':');
        // From "1:D2" this reads index 1 and passes "D2" on. Text that is no number becomes -1 and
        // is rejected like an index past the arguments.
        const int index = ParseInt(item.substr(0, colon)).value_or(-1);
        if (index < 0 || index >= std::ssize(args)) ThrowMalformed(format);
        result += args.begin()[index].Write(colon == std::string_view::npos ? "" : item.substr(colon + 1), culture);
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

}  // namespace homeroom::text
