#include "platform/host/log_file.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/files/file_store.h"
#include "platform/loop/loop.h"

namespace homeroom::host {
namespace {

/// The room that a piece of the log leaves within the cap for the lines that say how many were dropped.
constexpr size_t NoticeRoom = 2 * 48;

std::string Dropped(uint64_t count) {
    return count == 1 ? "1 log line was dropped\n" : fmt::format("{} log lines were dropped\n", count);
}

void ToStandardError(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

}  // namespace

/// What the log's lines and its work on the folder's writer share: the store may run the work after the log has ended.
struct LogFile::Shared : std::enable_shared_from_this<Shared> {
    size_t MostBytes = LogFile::MostBytes;
    Terminal Tell;

    std::mutex Mutex;
    std::vector<std::string> Waiting;
    /// Lines given up since the work last took the waiting ones, since that many waited.
    uint64_t Refused = 0;
    /// The lines that came, and that no piece of work has written or said to be dropped in the file since.
    uint64_t Unwritten = 0;
    /// Whether a piece of work is queued and has not begun: it takes every line that waits when it does.
    bool IsQueued = false;
    files::FileStore* Files = nullptr;
    /// Calls into `Files` under way, which are made without the lock.
    int Calls = 0;
    std::condition_variable CallsEnded;

    /// Held by the work, one piece at a time, for all that follows.
    std::mutex WriteMutex;
    bool HasBegun = false;
    /// Lines that could not be written, and have not been told of yet.
    uint64_t Untold = 0;
    /// Whether what keeps the log from its file has been said on the terminal since it last wrote there.
    bool HasToldOfFailure = false;

    /// Under the lock: the files on which to queue the work now, if it is not queued already.
    files::FileStore* TakeTurnToQueue() {
        if (IsQueued || !Files) return nullptr;
        IsQueued = true;
        ++Calls;
        return Files;
    }

    /// After `TakeTurnToQueue`, without the lock.
    void Queue(files::FileStore& files) {
        bool isQueued = false;
        try {
            files.RunInBackground(std::string(FileName), [shared = shared_from_this()](files::IFileSystem& fileSystem) {
                shared->WriteWaiting(fileSystem);
            });
            isQueued = true;
        } catch (...) {
            // Nothing to tell it to: the next line tries again.
        }
        const std::scoped_lock lock(Mutex);
        if (!isQueued) IsQueued = false;
        --Calls;
        CallsEnded.notify_all();
    }

    /// Appends every line that waits, on the writer's thread. It throws nothing and logs nothing, for a line logged
    /// here would queue more work: what cannot be written is counted, and told of by the next piece that can.
    void WriteWaiting(files::IFileSystem& fileSystem) {
        const std::scoped_lock writing(WriteMutex);
        std::vector<std::string> lines;
        uint64_t refused = 0;
        {
            const std::scoped_lock lock(Mutex);
            IsQueued = false;
            lines = std::exchange(Waiting, {});
            refused = std::exchange(Refused, 0);
        }
        if (lines.empty() && refused == 0) return;
        const uint64_t unwritten = Untold + lines.size() + refused;
        try {
            Append(fileSystem, lines, refused);
            Untold = 0;
            HasToldOfFailure = false;
            const std::scoped_lock lock(Mutex);
            Unwritten -= std::min(Unwritten, unwritten);
        } catch (const Exception& failure) {
            Untold = unwritten;
            // Once, until the log can write again: a link, a pipe, a folder in its place, or a folder that refuses it.
            if (!std::exchange(HasToldOfFailure, true)) {
                std::string reason = failure.Message();
                if (reason.ends_with('.')) reason.pop_back();
                TellSafely(fmt::format("{}, so the game's log is not written there.", reason));
            }
        } catch (...) {
            Untold = unwritten;
        }
    }

    void Append(files::IFileSystem& fileSystem, const std::vector<std::string>& lines, uint64_t refused) {
        // The newest lines that the cap has room for.
        size_t first = lines.size();
        for (size_t bytes = NoticeRoom; first > 0 && bytes + lines[first - 1].size() + 1 <= MostBytes; --first) {
            bytes += lines[first - 1].size() + 1;
        }
        std::string text;
        if (Untold + first > 0) text += Dropped(Untold + first);
        for (size_t line = first; line < lines.size(); ++line) {
            text += lines[line];
            text += '\n';
        }
        // These came while the lines taken waited, and so after them.
        if (refused > 0) text += Dropped(refused);

        if (!std::exchange(HasBegun, true)) {
            try {
                if (fileSystem.Exists(FileName)) fileSystem.Rename(FileName, PreviousFileName);
            } catch (const files::FileException&) {
                // The run before goes on in the file then; the append refuses it if it is a link.
            }
        }
        if (fileSystem.SizeOfFile(FileName).value_or(0) + text.size() > MostBytes) {
            try {
                fileSystem.Rename(FileName, PreviousFileName);
            } catch (const files::FileException&) {
                // Something that cannot be replaced holds the previous log's name, such as a folder.
                return BeginAgain(fileSystem, text);
            }
        }
        fileSystem.Append(FileName, text);
    }

    /// Puts a new log in the place of one that cannot be moved aside: the newest lines that it holds, within half the
    /// cap, then the text, so that the log stays within its cap and holds the latest lines. Says how many went.
    void BeginAgain(files::IFileSystem& fileSystem, std::string_view text) {
        // Nothing, to a file of the log's own: a link or a file that shares its bytes with another is refused unread.
        fileSystem.Append(FileName, "");
        const std::string before = fileSystem.Read(FileName).value_or("");
        const size_t room = std::min(MostBytes / 2, MostBytes - std::min(MostBytes, text.size() + NoticeRoom));
        // From the first line whose start leaves the rest within the room.
        size_t kept = before.size() > room ? before.size() - room : 0;
        if (kept > 0) {
            const size_t end = before.find('\n', kept - 1);
            kept = end == std::string::npos ? before.size() : end + 1;
        }
        const std::string_view dropped = std::string_view(before).substr(0, kept);
        const uint64_t count = std::ranges::count(dropped, '\n') + (dropped.empty() || dropped.ends_with('\n') ? 0 : 1);
        std::string bytes = count > 0 ? Dropped(count) : "";
        bytes += std::string_view(before).substr(kept);
        bytes += text;
        files::WriteAtomically(fileSystem, FileName, bytes);
    }

    void TellSafely(std::string_view line) {
        try {
            Tell(line);
        } catch (...) {
            // A terminal that cannot be written to is told nothing.
        }
    }
};

LogFile::LogFile(bool echoToTerminal, size_t mostBytes, Terminal terminal)
    : _shared(std::make_shared<Shared>()), _echoToTerminal(echoToTerminal) {
    _shared->MostBytes = mostBytes;
    _shared->Tell = terminal ? std::move(terminal) : Terminal(ToStandardError);
}

LogFile::~LogFile() {
    Detach();
}

void LogFile::Attach(files::FileStore& files) {
    files::FileStore* queueOn = nullptr;
    {
        const std::scoped_lock lock(_shared->Mutex);
        _shared->Files = &files;
        if (!_shared->Waiting.empty() || _shared->Refused > 0) queueOn = _shared->TakeTurnToQueue();
    }
    if (queueOn) _shared->Queue(*queueOn);
}

void LogFile::Detach() {
    std::unique_lock lock(_shared->Mutex);
    _shared->Files = nullptr;
    // Work queued on these files may never begin: other files get their own.
    _shared->IsQueued = false;
    _shared->CallsEnded.wait(lock, [this] { return _shared->Calls == 0; });
}

uint64_t LogFile::UnwrittenLines() const {
    const std::scoped_lock lock(_shared->Mutex);
    return _shared->Unwritten;
}

void LogFile::Write(std::string_view line, bool echo) {
    // First of all, so that no error is kept from the player, however full the log.
    if (echo) _shared->Tell(line);
    std::string stamped;
    if (std::this_thread::get_id() == _loopThread && Loop::Exists()) {
        stamped = Loop::Current().UtcNow().ToString() + ' ';
    }
    stamped += line;
    files::FileStore* queueOn = nullptr;
    {
        const std::scoped_lock lock(_shared->Mutex);
        ++_shared->Unwritten;
        if (_shared->Waiting.size() < MostWaitingLines) {
            _shared->Waiting.push_back(std::move(stamped));
        } else {
            ++_shared->Refused;
        }
        queueOn = _shared->TakeTurnToQueue();
    }
    if (queueOn) _shared->Queue(*queueOn);
}

}  // namespace homeroom::host
