#pragma once

#include <functional>
#include <memory>

#include "platform/files/file_system.h"

namespace homeroom::files {

/// A file as `FileStore::Find` found it.
struct FoundFile {
    std::optional<std::string> Bytes;
    /// Why a file that is there could not be read: it is too large, or has no end.
    Error TooLarge;

    bool IsThere() const { return Bytes || TooLarge; }
};

/// The game's way to the files of its data folder. Writes are atomic and happen in order on one background thread,
/// even those that the caller waits for, so that the file system's hook before a write runs on that thread alone;
/// reads wait for them, and so does the destructor.
class FileStore {
public:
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

    /// These throw `FileException`. The three that change files wait for the writer to do it.
    std::optional<std::string> Read(const std::string& name);
    /// As `Read`, but a file too large to be read is found so, for it may be damaged.
    FoundFile Find(const std::string& name);
    void Write(const std::string& name, std::string_view bytes);
    void Remove(const std::string& name);
    /// Keeps a damaged file as "<stem>_kept_<N>.<extension>", under the first number that nothing holds: its bytes are
    /// copied, or the file itself moves there if it was too large to be read. Bytes kept already are not kept twice,
    /// and whatever holds a kept name is never overwritten. Answers the kept name, empty for a file that is not there.
    std::string KeepAside(const std::string& name, const FoundFile& file);

    /// Waits for the background writes and reports them.
    void Flush();
    /// Reports the writes finished so far, without waiting. The engine calls it every frame.
    void ReportFailures();

private:
    class Writer;

    IFileSystem& _fileSystem;
    std::unique_ptr<Writer> _writer;
};

/// `FileStore::KeepAside` for a write on the writer's thread, which does not wait for the writer.
std::string KeepAside(IFileSystem& fileSystem, const std::string& name, const FoundFile& file);

}  // namespace homeroom::files
