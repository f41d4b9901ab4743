#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/files/file_system.h"

namespace homeroom::files {

/// A file as `FileStore::Find` found it.
struct FoundFile {
    std::optional<std::string> Bytes;
    /// Why a file that is there could not be read: it is too large, or has no end.
    Error TooLarge;

    bool IsThere() const { return Bytes || TooLarge; }
};

/// How long a write that the caller waits for holds it at most, as one in a frame of play does.
inline constexpr std::chrono::milliseconds PlayWaitLimit{250};
/// How long a read, or a flush, holds the caller at most. They come while a level loads or ends, never in a frame of
/// play, and without what they read the game cannot go on: a slow disk is given time.
inline constexpr std::chrono::seconds LoadWaitLimit{10};
/// How long the last writes may take, all together, once the game is leaving.
inline constexpr std::chrono::seconds LastWritesLimit{10};

/// The files did not answer within the time that the caller waits. A change stays queued, and is made once they do;
/// a read is given up.
struct FilesNotAnsweringException : FileException {
    using FileException::FileException;
};

/// The game's way to the files of its data folder. Writes are atomic and happen in order on one background thread,
/// even those that the caller waits for, so that the file system's hook before a write runs on that thread alone;
/// reads happen on it too, after the writes queued before them. No call waits without end: a folder that has stopped
/// answering holds the caller for the limits above at most. The calls that wait refuse to come from the writer's own
/// thread, which would wait for itself.
class FileStore {
public:
    using Clock = std::chrono::steady_clock;
    using FailureHandler = std::function<void(const Error&)>;
    using WrittenHandler = std::function<void()>;
    /// Work on the folder's files, on the writer's thread. It has to own all it reads.
    using Work = std::function<void(IFileSystem& fileSystem)>;

    explicit FileStore(IFileSystem& fileSystem);
    ~FileStore();

    /// Returns at once. A write of the same file that has not begun is dropped, and reports nothing. A failure reaches
    /// `onFailure`, or else the error log, and a write that completed `onWritten`, on the main thread; whoever passes a
    /// handler calls `Flush` before that handler's captures end.
    void WriteInBackground(std::string name, std::string bytes, FailureHandler onFailure = {},
                           WrittenHandler onWritten = {});
    /// The same for bytes that are costly to make. `makeBytes` runs on the writer's thread: it has to own all it reads.
    void WriteInBackground(std::string name, std::function<std::string()> makeBytes, FailureHandler onFailure = {},
                           WrittenHandler onWritten = {});

    /// Runs the work after the writes queued before it, and is never dropped; reports as a write does.
    void RunInBackground(Work work, FailureHandler onFailure = {}, WrittenHandler onDone = {});

    /// These throw `FileException`, and `FilesNotAnsweringException` once their limit has passed. The three that change
    /// files wait for the writer to do it.
    std::optional<std::string> Read(const std::string& name);
    /// As `Read`, but a file too large to be read is found so, for it may be damaged.
    FoundFile Find(const std::string& name);
    void Write(const std::string& name, std::string_view bytes);
    void Remove(const std::string& name);
    /// Keeps a damaged file as "<stem>_kept_<N>.<extension>", under the first number that nothing holds: its bytes are
    /// copied, or the file itself moves there if it was too large to be read. Bytes kept already are not kept twice,
    /// and whatever holds a kept name is never overwritten. Answers the kept name, empty for a file that is not there.
    std::string KeepAside(const std::string& name, const FoundFile& file);

    /// Waits for the background writes and reports them. One that gives up at its limit drops the handlers of the
    /// writes still to come, whose captures may end now: their failures go to the error log.
    void Flush();
    /// Reports the writes finished so far, without waiting. The engine calls it every frame.
    void ReportFailures();

    /// The game is leaving: from now on every wait ends by the same deadline, `limit` after the first call, which it
    /// answers.
    Clock::time_point Leave(Clock::duration limit = LastWritesLimit);
    /// The names of the files whose writes are queued or under way, and the number of other pieces of work.
    struct Unfinished {
        std::vector<std::string> Names;
        int Others = 0;

        bool IsEmpty() const { return Names.empty() && Others == 0; }
    };
    Unfinished FindUnfinished() const;

private:
    class Writer;

    /// The one deadline of every wait once the store is leaving. Set on the main thread, and read where a wait begins.
    class Deadline {
    public:
        /// The first one set stays.
        Clock::time_point Set(Clock::time_point deadline) {
            Clock::rep none = 0;
            _ticks.compare_exchange_strong(none, deadline.time_since_epoch().count());
            return Clock::time_point(Clock::duration(_ticks.load()));
        }
        /// The deadline of a wait that begins now.
        Clock::time_point After(Clock::duration limit) const {
            const Clock::rep ticks = _ticks.load();
            return ticks != 0 ? Clock::time_point(Clock::duration(ticks)) : Clock::now() + limit;
        }

    private:
        std::atomic<Clock::rep> _ticks = 0;
    };

    std::unique_ptr<Writer> _writer;
    Deadline _leaving;
    /// Jobs up to this number have had their handlers dropped by a flush that gave up.
    uint64_t _unheardUpTo = 0;
};

/// `FileStore::KeepAside` for a write on the writer's thread, which does not wait for the writer.
std::string KeepAside(IFileSystem& fileSystem, const std::string& name, const FoundFile& file);

}  // namespace homeroom::files
