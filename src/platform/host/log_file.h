#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/error_log.h"
#include "platform/base/info_log.h"

namespace homeroom::host {

/// Where the log's lines go.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;
    /// Opens the log; false if the folder cannot take it. The first one that succeeds begins this run's log.
    virtual bool Open() = 0;
    /// Adds a line; false if it could not be written.
    virtual bool Append(std::string_view line) = 0;
};

/// Writes this run's lines to "homeroom.log". The run before is kept as "homeroom.previous.log".
///
/// Lines are written on a thread of the log's own, so that no line ever holds up its caller: one that comes while
/// `MostWaitingLines` wait, as on a folder that has stopped answering, is given up, and so is one that cannot be
/// written. The log says how many were, once it can write again. Errors are echoed to the terminal at once, from the
/// caller.
class LogFile {
public:
    static constexpr size_t MostWaitingLines = 1024;
    /// An error that comes back every frame must not fill the disk that holds the savegame.
    static constexpr size_t MostBytes = 4 << 20;

    /// Only errors are echoed.
    LogFile(const std::string& folder, bool echoToTerminal);
    LogFile(std::unique_ptr<ILogOutput> output, bool echoToTerminal);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    /// Waits a moment for the last lines. A thread held by a folder that has stopped answering is left to itself.
    ~LogFile();

    /// The data folder has been made, or another one taken in its place: the log opens again there.
    void Follow();
    /// Waits until the lines so far are written or given up, or until the deadline. Answers whether they are.
    bool Flush(std::chrono::steady_clock::time_point deadline);

private:
    struct Shared;

    void Write(std::string_view line, bool echo);

    std::shared_ptr<Shared> _shared;
    bool _echoToTerminal;
    error_log::Listener _listener{[this](std::string_view line) { Write(line, _echoToTerminal); }};
    info_log::Redirection _information{[this](std::string_view line) { Write("Note: " + std::string(line), false); }};
};

}  // namespace homeroom::host
