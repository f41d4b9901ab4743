/*
 * Lets a random player loose on the game from a named stage. The operands give that stage and the
 * number of moves, and the options give the seed. An error that the player did not expect leaves
 * Run as an exception, which ToolMain reports.
 */
#include <iostream>

#include <fmt/core.h>

#include "app/composition/game.h"
#include "platform/host/command_line.h"
#include "playtest/tool_main.h"
#include "random_play/random_player.h"
#include "random_play/starting_points.h"

namespace homeroom::playtest {
namespace {

bool Run(std::span<char* const> arguments) {
    const auto command = host::CommandLine::Parse(arguments, {});
    if (command.WantsHelp || command.Operands.size() != 2) {
        fmt::print("Usage: random_play {} START MOVES\nSee docs/robustness.md.\n", host::CommandLine::OptionsUsage);
        return command.WantsHelp;
    }
    Driver driver(command.Options, MakeGame);
    // The game must be started first, because the player's moves need a running engine.
    StartingPoint::Named(command.Operands[0]).Start(driver);
    // Flushed, so that the last move before a crash is known.
    RandomPlayer player(driver, command.Options.Start.Seed,
                        [](std::string_view move) { std::cout << move << std::endl; });
    player.Play(std::stoi(command.Operands[1]));
    return true;
}

}  // namespace
}  // namespace homeroom::playtest

int main(int argc, char** argv) {
    return homeroom::playtest::ToolMain(argc, argv, homeroom::playtest::Run);
}
