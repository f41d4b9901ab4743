#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/error_log.h"
#include "platform/base/info_log.h"

namespace homeroom::files {
class FileStore;
}

namespace homeroom::host {

/// Writes this run's lines to "homeroom.log" through the files that it is attached to (the data folder's own lane for
/// the log, `files::DataFolder::LogFiles`, whose files are in the log's own folder in it), which append them off the
/// frame. The run before is
/// kept as "homeroom.previous.log", and so is the part of a run that would take the log past `MostBytes`: the latest
/// lines are the ones kept. Where that name cannot be replaced (a folder holds it), the log begins again in its own
/// place with the newest lines that it held, and says how many went.
///
/// No line holds up its caller, on any thread: one that comes while `MostWaitingLines` wait, as on a folder that has
/// stopped answering, is given up, and so is one that cannot be written. The log says how many were, once it can write
/// again. Lines that come before the log is attached to the folder, as the folder's own at start, wait for it. Errors
/// are echoed at once, from the caller. The log is never written through a link: it does without its file rather.
/// Whatever keeps it from its file (a link, a pipe, a folder, a folder that refuses it) is said on the terminal once,
/// until the log can write there again.
class LogFile {
public:
    static constexpr const char* FileName = "homeroom.log";
    static constexpr const char* PreviousFileName = "homeroom.previous.log";
    static constexpr size_t MostWaitingLines = 1024;
    /// An error that comes back every frame must not fill the disk that holds the savegame.
    static constexpr size_t MostBytes = 4 << 20;
    /// Where the player is told what the log cannot keep, on any thread. The standard error stream if empty.
    using Terminal = std::function<void(std::string_view line)>;

    /// Only errors are echoed. "homeroom.log" grows to `mostBytes` at most.
    explicit LogFile(bool echoToTerminal, size_t mostBytes = MostBytes, Terminal terminal = {});
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    /// Lines that still wait are given up.
    ~LogFile();

    /// From now on the lines, those that wait among them, are written through the folder's files.
    void Attach(files::FileStore& files);
    /// Returns once nothing calls into the files any more, so that they may end. What they have queued is written, at
    /// their end at the latest; lines from now on wait.
    void Detach();

    /// The lines of this run that the log has neither written nor said to be dropped in its file, on any thread: those
    /// that wait, those being written, and those that could not be.
    uint64_t UnwrittenLines() const;
    /// Whether its errors are shown on the terminal as they come.
    bool IsEchoed() const { return _echoToTerminal; }

    /// Keeps the log attached to the folder's files for as long as it lives.
    class Attachment {
    public:
        Attachment(LogFile& log, files::FileStore& files) : _log(log) { _log.Attach(files); }
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;
        ~Attachment() { _log.Detach(); }

    private:
        LogFile& _log;
    };

private:
    struct Shared;

    void Write(std::string_view line, bool echo);

    std::shared_ptr<Shared> _shared;
    bool _echoToTerminal;
    /// Only lines from here are stamped with the loop's time, which no other thread may read.
    std::thread::id _loopThread = std::this_thread::get_id();
    error_log::Listener _listener{[this](std::string_view line) { Write(line, _echoToTerminal); }};
    info_log::Redirection _information{[this](std::string_view line) { Write("Note: " + std::string(line), false); }};
};

}  // namespace homeroom::host
