#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/files/file_system.h"

namespace homeroom::files {

/// A file as `FileStore::Find` found it.
struct FoundFile {
    std::optional<std::string> Bytes;
    /// Why a file that is there could not be read: it is too large, has no end, is a link, or cannot be read at all.
    Error Unreadable;

    bool IsThere() const { return Bytes || Unreadable; }
};

/// How long a folder may answer nothing at all before a wait for it gives up: while its calls come back, however
/// slowly, nobody stops waiting for it. One call into a network file system may take several round trips to its
/// server (a look-up of each name on the path, then the call itself): at 3 s a round trip, a rename takes 12 s.
inline constexpr std::chrono::seconds FolderSilenceLimit{30};

/// The files have answered nothing for the silence limit. A change stays queued, and is made once they answer; a read
/// is given up.
struct FilesNotAnsweringException : FileException {
    using FileException::FileException;
};

/// The game's way to the files of its data folder. Writes are atomic and happen in order on one background thread,
/// even those that the caller waits for, so that the file system's hook before a write runs on that thread alone;
/// reads happen on it too, after the writes queued before them. No call waits without end, and none gives up on a
/// folder that answers: a wait ends once the folder has answered no call for the silence limit. Play waits for no
/// change of a file: it queues it, and what must follow it runs when it reports. The calls that wait refuse to come
/// from the writer's own thread, which would wait for itself.
class FileStore {
public:
    using Clock = std::chrono::steady_clock;
    using FailureHandler = std::function<void(const Error&)>;
    using WrittenHandler = std::function<void()>;
    /// Work on the folder's files, on the writer's thread. It has to own all it reads.
    using Work = std::function<void(IFileSystem& fileSystem)>;

    explicit FileStore(IFileSystem& fileSystem, Clock::duration silenceLimit = FolderSilenceLimit);
    /// Waits for everything queued, however late it came, for as long as the folder answers. A folder that has answered
    /// nothing for the silence limit holds the writer in calls that reach what the store's owner frees after it: the
    /// process ends here, with status 1, after saying on the terminal what it leaves unwritten.
    ~FileStore();

    /// Returns at once. A write of the same file that has not begun is dropped, and reports nothing. A failure reaches
    /// `onFailure`, or else the error log, and a write that completed `onWritten`, on the main thread, however late
    /// it comes: whoever passes a handler that may outlive its captures ties it to their life.
    void WriteInBackground(std::string name, std::string bytes, FailureHandler onFailure = {},
                           WrittenHandler onWritten = {});
    /// The same for bytes that are costly to make. `makeBytes` runs on the writer's thread: it has to own all it reads.
    void WriteInBackground(std::string name, std::function<std::string()> makeBytes, FailureHandler onFailure = {},
                           WrittenHandler onWritten = {});
    /// Removes the file as a write of it: it drops a write of the file that has not begun, and a later write drops it.
    /// A file that is not there is removed already.
    void RemoveInBackground(std::string name, FailureHandler onFailure = {}, WrittenHandler onRemoved = {});

    /// Runs the work after the writes queued before it, and is never dropped; reports as a write does. A name makes
    /// it count as a write of that file among the unfinished ones.
    void RunInBackground(Work work, FailureHandler onFailure = {}, WrittenHandler onDone = {});
    void RunInBackground(std::string name, Work work, FailureHandler onFailure = {}, WrittenHandler onDone = {});

    /// These throw `FileException`, and `FilesNotAnsweringException` once they give up. The three that change files
    /// wait for the writer to do it, and are for the start, the end and tools; play queues its changes instead. A
    /// change given up is made later, its failure then reaching the error log.
    std::optional<std::string> Read(const std::string& name);
    /// As `Read`, for a file whose absence changes nothing of the player's (see `IFileSystem::ReadIfListed`).
    std::optional<std::string> ReadIfListed(const std::string& name);
    /// As `Read`, but a file too large to be read, or a link, is found so, for it may be damaged.
    FoundFile Find(const std::string& name);
    void Write(const std::string& name, std::string_view bytes);
    void Remove(const std::string& name);
    /// Keeps a damaged file as "<stem>_kept_<N>.<extension>", under the first number that nothing holds: its bytes are
    /// copied, or the file itself moves there if it was too large to be read. Bytes kept already are not kept twice,
    /// and whatever holds a kept name is never overwritten. Answers the kept name, empty for a file that is not there.
    std::string KeepAside(const std::string& name, const FoundFile& file);

    /// Runs the work on the writer's thread after everything queued, waits for it as `Read` does, and rethrows what it
    /// threw. It has to own all it reads, for the caller may stop waiting.
    void RunAndWait(Work work);
    /// The same once `after` has passed, for which the calling thread waits as it waits for the files, its
    /// `WhileWaiting` called, while the writer goes on with the rest of its work: a wait of the game's own, and no
    /// silence of the folder.
    void RunAndWaitAfter(Clock::duration after, Work work);
    /// For a file system that makes several calls in one: each that comes back is a sign that the folder answers.
    void NoteAnswer();
    /// Called now and then, with the time that the wait has waited so far, while a call of the thread that set it
    /// waits for the files, whatever the call: the waits of other threads go without it. It stays for the store's life,
    /// unless set again. It may wait for the files itself, and that wait calls it again.
    using WhileWaiting = std::function<void(Clock::duration waited)>;
    void SetWhileWaiting(WhileWaiting whileWaiting);
    /// While set, the waits that call `WhileWaiting` go on however long the folder answers nothing, for a start that
    /// says it begins once the folder answers and shows, through that call, a way to end it meanwhile.
    void SetWaitsThroughSilence(bool isWaitingThrough);

    /// Queues the work whenever the writer has had nothing to do for the time, counted from its last work or from this
    /// call, as if it came then, also when no other work ever comes; nothing for no work. Safe on the writer's thread.
    void SetWhileIdle(Clock::duration every, Work work);

    /// Waits for the background writes, unless the folder answers nothing for the silence limit, and reports those
    /// done. Answers whether everything queued is done.
    bool Flush();
    /// The same for a wait that may hold its caller for a moment at most where the folder holds this store's calls
    /// alone, as the end's wait for the log's last lines, once everything else is written: it gives up once the folder
    /// has answered nothing for `moment`, counted from its last answer or from this call, whichever is later, so that
    /// a folder that answers, however slowly, still gets everything.
    bool FlushWithin(Clock::duration moment);
    /// For an end that has given up on a silent folder, on the thread that ends: the work that has not begun is
    /// dropped, for it has been said to be unwritten, and `last` is what the writer does next, once the folder lets go
    /// of the work under way; the process then ends with `status`. It ends so too, without `last`, once the folder
    /// has answered nothing for the silence limit from this call. A process that the folder holds in a call cannot end
    /// before the folder answers, whatever it does, so `last` is made then, before it ends. Never returns.
    [[noreturn]] void EndAfter(Work last, int status);
    /// Reports the writes finished so far, without waiting. The engine calls it every frame.
    void ReportFailures();

    /// The names of the files whose writes are queued or under way, and the number of other pieces of work.
    struct Unfinished {
        std::vector<std::string> Names;
        int Others = 0;

        bool IsEmpty() const { return Names.empty() && Others == 0; }
        /// "savegame.json, preferences.json and 1 other change of its files".
        std::string ToString() const;
    };
    Unfinished FindUnfinished() const;
    /// Whether work is queued or under way and the folder has answered nothing for the silence limit, without waiting.
    bool IsSilent() const;

    /// A file whose latest background write that finished failed, as reported so far.
    struct FailedWrite {
        std::string Name;
        Error Failure;
        /// When a write of it last completed in this run, if one did.
        std::optional<std::chrono::system_clock::time_point> LastWritten;
    };
    std::vector<FailedWrite> FindFailed() const;
    /// How long the folder may answer nothing before a wait gives up.
    Clock::duration SilenceLimit() const { return _silenceLimit; }

private:
    class Writer;

    Clock::duration _silenceLimit;
    std::shared_ptr<Writer> _writer;
    /// By name, the latest outcome of each write reported, on the main thread.
    std::map<std::string, FailedWrite> _outcomes;
};

/// `FileStore::Find` for work on the writer's thread.
FoundFile Find(IFileSystem& fileSystem, const std::string& name);
/// `FileStore::KeepAside` for a write on the writer's thread, which does not wait for the writer.
std::string KeepAside(IFileSystem& fileSystem, const std::string& name, const FoundFile& file);

}  // namespace homeroom::files
