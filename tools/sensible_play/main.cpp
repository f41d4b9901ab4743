#include <iostream>

#include <fmt/core.h>

#include "app/composition/game.h"
#include "platform/host/command_line.h"
#include "playtest/tool_main.h"
#include "sensible_play/close_pairs.h"
#include "sensible_play/sensible_player.h"

namespace homeroom::playtest {
namespace {

constexpr double Hour = 3600;

bool Run(std::span<char* const> arguments) {
    const auto command = host::CommandLine::Parse(arguments, {});
    const bool isVerbose = !command.Operands.empty() && command.Operands.back() == "verbose";
    const size_t operands = command.Operands.size() - (isVerbose ? 1 : 0);
    if (command.WantsHelp || operands > 1) {
        fmt::print("Usage: sensible_play {} [HOURS] [verbose]\nSee docs/modules/playtest.md.\n",
                   host::CommandLine::OptionsUsage);
        return command.WantsHelp;
    }
    const double hours = operands == 1 ? std::stod(command.Operands[0]) : 12;
    Driver driver(command.Options, MakeGame);
    driver.Start();
    // Flushed, so that a long run can be watched.
    SensiblePlayer player(driver, [&](std::string_view move) {
        if (isVerbose) std::cout << FormatPlayTime(player.PlaySeconds()) << "  " << move << std::endl;
    });
    const ClosePairsWatch crowding(driver);
    const bool isDone = player.PlayUntil(SensiblePlayer::FirstPrestige, hours * Hour);
    std::cout << player.Record().Describe() << crowding.Describe() << std::flush;
    return isDone;
}

}  // namespace
}  // namespace homeroom::playtest

int main(int argc, char** argv) {
    return homeroom::playtest::ToolMain(argc, argv, homeroom::playtest::Run);
}
