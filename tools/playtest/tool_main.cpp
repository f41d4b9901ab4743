/*
 * Maps a run to an exit code: true succeeds, false fails without a further message, and a
 * std::exception fails with its text.
 */
#include "playtest/tool_main.h"

#include <cstdlib>
#include <exception>

#include <fmt/core.h>

namespace homeroom::playtest {

int ToolMain(int argc, char** argv, bool (*run)(std::span<char* const> arguments)) {
    try {
        return run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace homeroom::playtest
