#pragma once

#include <fstream>
#include <string>

#include "platform/base/error_log.h"
#include "platform/base/info_log.h"

namespace homeroom::host {

/// Writes this run's lines to "homeroom.log". The run before is kept as "homeroom.previous.log".
class LogFile {
public:
    /// Only errors are echoed.
    LogFile(const std::string& folder, bool echoToTerminal);

private:
    void Write(std::string_view line, bool echo);

    std::ofstream _file;
    bool _echoToTerminal;
    size_t _bytesWritten = 0;
    error_log::Listener _listener{[this](std::string_view line) { Write(line, _echoToTerminal); }};
    info_log::Redirection _information{[this](std::string_view line) { Write("Note: " + std::string(line), false); }};
};

}  // namespace homeroom::host
