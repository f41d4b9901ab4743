/*
 * Turns program arguments into engine options laid over the caller's defaults. One pass sorts the
 * arguments into a help request, option and value pairs, and operands; a repeated option keeps its
 * last value. An unknown name or a value that does not parse ends the pass with an exception, so
 * no half-read result gets out.
 */
#include "platform/host/command_line.h"

#include <charconv>

#include <fmt/core.h>

namespace homeroom::host {
namespace {

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text has to be the number: "12a" stops at the "a" and is refused, as are empty
    // text and overflow.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    constexpr int LongestSide = 8192;
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A side that is no number becomes 0, which the range check below refuses: "540x960" gives 540
    // and 960, "540x" gives 540 and 0.
    const int width = ParseInteger<int>(text.substr(0, cross)).value_or(0);
    const int height = ParseInteger<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > LongestSide) return std::nullopt;
    return glm::ivec2(width, height);
}

void SetOption(EngineOptions& options, std::string_view name, std::string_view value) {
    const auto valid = [&](const auto& parsed) {
        if (!parsed) throw ArgumentException(fmt::format("\"{}\" is no value for {}.", value, name));
        return *parsed;
    };
    if (name == "--data-dir") {
        options.DataFolder = valid(value.empty() ? std::nullopt : std::optional(value));
    } else if (name == "--seed") {
        options.Start.Seed = valid(ParseInteger<uint64_t>(value));
    } else if (name == "--now") {
        // There is no loop yet, and so no time zone: every form of time is read as UTC.
        options.Start.UtcStart = DateTime::FromTicks(valid(DateTime::TryParse(value)).Ticks(), DateTimeKind::Utc);
    } else if (name == "--size") {
        options.Size = valid(ParseSize(value));
    } else if (name == "--platform") {
        options.Platform = valid(enums::TryParse<device::RuntimePlatform>(value));
    } else {
        throw ArgumentException(fmt::format("There is no option {}.", name));
    }
}

}  // namespace

CommandLine CommandLine::Parse(std::span<char* const> arguments, EngineOptions defaults) {
    CommandLine result{.Options = std::move(defaults)};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            result.WantsHelp = true;
        } else if (argument.starts_with("--")) {
            // The next argument is the value even if it starts with dashes. After the last
            // argument it is empty, which counts as no value.
            SetOption(result.Options, argument, ++i < arguments.size() ? arguments[i] : "");
        } else {
            result.Operands.emplace_back(argument);
        }
    }
    return result;
}

}  // namespace homeroom::host
