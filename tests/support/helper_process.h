#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <sys/types.h>

namespace homeroom {

/// The current test run again, alone, by a process of its own that plays a part in it: the test finds the argument
/// that it was given by `HelpersArgument`, plays its part and ends by `_exit`. A fork's child could not play it, as it
/// may make only async-signal-safe calls in a process with threads: another thread may hold a lock at the fork (the
/// allocator's, say), which the child would wait on for ever. The helper's standard output goes nowhere; it hears the
/// end of its standard input, and answers by `HelperSays`.
class HelperProcess {
public:
    explicit HelperProcess(const std::string& argument);
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;
    /// Kills it if it still runs.
    ~HelperProcess();

    /// Closes its standard input.
    void EndInput();
    /// What it said, or nothing if it said nothing within the bound.
    std::optional<char> Hear(std::chrono::milliseconds most = std::chrono::seconds(20));
    /// Its exit status (128 and the signal's number if a signal ended it), or nothing if it did not end within the
    /// bound: it is then killed at this one's end.
    std::optional<int> Wait(std::chrono::milliseconds most = std::chrono::seconds(20));

private:
    pid_t _pid = -1;
    int _input = -1;
    int _answers = -1;
};

/// What this process was given, if it is a helper of the current test.
std::optional<std::string> HelpersArgument();
/// Answers the test that started this helper.
void HelperSays(char byte);

/// Ends this process, saying so on its standard error, unless it ends by itself within the bound: a death test's child
/// that a fault holds would otherwise hold its test until the program's timeout.
void EndWithin(std::chrono::seconds most);

}  // namespace homeroom
