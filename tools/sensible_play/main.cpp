/*
 * Plays the game for a limited time with a SensiblePlayer and prints how the progress and the
 * crowding went. Run reads the options, starts the driver, plays until the second prestige or the
 * end of the hours, and then reports from the player's timeline and the ClosePairsWatch that ran
 * alongside. After a game, its result tells whether the second prestige was reached.
 */
#include <iostream>
#include <optional>

#include <fmt/core.h>

#include "app/composition/game.h"
#include "platform/host/command_line.h"
#include "playtest/tool_main.h"
#include "sensible_play/close_pairs.h"
#include "sensible_play/sensible_player.h"

namespace homeroom::playtest {
namespace {

constexpr double Hour = 3600;

/// "longest with nothing new, from the second hour to the first prestige: 1:02:03, from 4:05:06"
std::string DescribeQuiet(const Timeline& timeline, std::string_view between, double from, std::optional<double> to) {
    if (!to) return {};
    const Timeline::Stretch quiet = timeline.LongestWithNothingNew(from, *to);
    return fmt::format("longest with nothing new, {}: {}, from {}\n", between, FormatPlayTime(quiet.To - quiet.From),
                       FormatPlayTime(quiet.From));
}

bool Run(std::span<char* const> arguments) {
    const auto command = host::CommandLine::Parse(arguments, {});
    const bool isVerbose = !command.Operands.empty() && command.Operands.back() == "verbose";
    // The word counts only in last place: "20 verbose" leaves one operand and plays up to 20
    // hours, "verbose" alone leaves none and plays up to the default 16.
    const size_t operands = command.Operands.size() - (isVerbose ? 1 : 0);
    if (command.WantsHelp || operands > 1) {
        fmt::print("Usage: sensible_play {} [HOURS] [verbose]\nSee docs/modules/playtest.md.\n",
                   host::CommandLine::OptionsUsage);
        // Asking for help is a success, a surplus operand a failure.
        return command.WantsHelp;
    }
    const double hours = operands == 1 ? std::stod(command.Operands[0]) : 16;
    Driver driver(command.Options, MakeGame);
    driver.Start();
    // Flushed, so that a long run can be watched.
    SensiblePlayer player(driver, [&](std::string_view move) {
        // Reads the player it is handed to, which holds because the player's constructor stores
        // the callback without calling it.
        if (isVerbose) std::cout << FormatPlayTime(player.PlaySeconds()) << "  " << move << std::endl;
    });
    const ClosePairsWatch crowding(driver);
    const bool isDone = player.PlayUntil(SensiblePlayer::SecondPrestige, hours * Hour);
    const Timeline& timeline = player.Record();
    const auto first = timeline.WhenReached(std::string(SensiblePlayer::FirstPrestige));
    // From the first frame, so that the tutorial's own stretches count too.
    const auto twoHours = player.PlaySeconds() >= 2 * Hour ? std::optional(2 * Hour) : std::nullopt;
    // Without a first prestige, DescribeQuiet gets no end for either of the later stretches and
    // leaves both out.
    std::cout << timeline.Describe() << DescribeQuiet(timeline, "in the first two hours", 0, twoHours)
              << DescribeQuiet(timeline, "from the second hour to the first prestige", Hour, first)
              << DescribeQuiet(timeline, "from the first prestige to the second", first.value_or(0),
                               first ? timeline.WhenReached(std::string(SensiblePlayer::SecondPrestige)) : std::nullopt)
              << crowding.Describe() << std::flush;
    return isDone;
}

}  // namespace
}  // namespace homeroom::playtest

int main(int argc, char** argv) {
    return homeroom::playtest::ToolMain(argc, argv, homeroom::playtest::Run);
}
