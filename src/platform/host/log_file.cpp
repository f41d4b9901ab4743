#include "platform/host/log_file.h"

#include <filesystem>

#include <fmt/core.h>

#include "platform/loop/loop.h"

namespace homeroom::host {

LogFile::LogFile(const std::string& folder, bool echoToTerminal) : _echoToTerminal(echoToTerminal) {
    const std::string path = folder + "/homeroom.log";
    std::error_code ignored;
    std::filesystem::rename(path, folder + "/homeroom.previous.log", ignored);
    _file.open(path);
}

void LogFile::Write(std::string_view line, bool echo) {
    // An error that comes back every frame must not fill the disk that holds the savegame.
    constexpr size_t MostBytes = 4 << 20;
    if (_bytesWritten > MostBytes) return;
    _bytesWritten += line.size();

    if (echo) fmt::print(stderr, "{}\n", line);
    // A disk that was full may have room again.
    _file.clear();
    if (Loop::Exists()) _file << Loop::Current().UtcNow().ToString() << ' ';
    _file << line << std::endl;
}

}  // namespace homeroom::host
