/*
 * Plays one script against the game, read from a file or from standard input, and turns the
 * outcome into an exit code. Run parses the arguments and opens the script, Play owns the driver
 * for the length of that script, and ToolMain reports whatever either of them throws.
 */
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "app/composition/game.h"
#include "platform/host/command_line.h"
#include "platform/host/system_time.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/tool_main.h"

namespace homeroom::playtest {
namespace {

bool Play(const host::EngineOptions& options, std::istream& script) {
    Driver driver(options, MakeGame);
    driver.Start();
    const bool passed = RunScript(driver, script, std::cout);
    for (const auto& line : driver.Errors().Unexpected()) {
        fmt::print(stderr, "Unexpected error: {}\n", line);
    }
    return passed;
}

bool Run(std::span<char* const> arguments) {
    const auto command = host::CommandLine::Parse(arguments, {.Start = {.UtcStart = host::SystemUtcNow()}});
    if (command.WantsHelp || command.Operands.size() > 1) {
        fmt::print("Usage: playtest {} [SCRIPT]\nSee docs/modules/playtest.md.\n", host::CommandLine::OptionsUsage);
        // Help that was asked for counts as success; a second operand prints the same text but
        // fails.
        return command.WantsHelp;
    }
    if (command.Operands.empty()) return Play(command.Options, std::cin);
    std::ifstream script(command.Operands.front());
    // Thrown before a Driver exists, so no game starts for a script that cannot be opened.
    if (!script) throw ArgumentException("Cannot read " + command.Operands.front());
    return Play(command.Options, script);
}

}  // namespace
}  // namespace homeroom::playtest

int main(int argc, char** argv) {
    return homeroom::playtest::ToolMain(argc, argv, homeroom::playtest::Run);
}
