#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/host/engine.h"

namespace homeroom::host {

struct CommandLine {
    static constexpr std::string_view OptionsUsage =
        "[--data-dir DIR] [--seed N] [--now 2026-01-05T09:00:00Z] [--size 540x960] [--platform "
        "Linux|Android|IPhonePlayer]";

    /// Reads the options that the game and `playtest` share. Throws `ArgumentException`.
    static CommandLine Parse(std::span<char* const> arguments, EngineOptions defaults);

    EngineOptions Options;
    /// The arguments that are no options.
    std::vector<std::string> Operands;
    bool WantsHelp = false;
};

}  // namespace homeroom::host
