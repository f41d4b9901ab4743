#pragma once

#include <functional>
#include <memory>

#include "platform/files/file_system.h"

namespace homeroom::files {

/// The game's way to the files of its data folder. Writes are atomic and happen in order on one background thread;
/// everything else waits for them, and so does the destructor.
class FileStore {
public:
    using FailureHandler = std::function<void(const Error&)>;

    explicit FileStore(IFileSystem& fileSystem);
    ~FileStore();

    /// Returns at once. A write of the same file that has not begun is dropped. A failure reaches `onFailure`, or else
    /// the error log, on the main thread; whoever passes a handler calls `Flush` before that handler's captures end.
    void WriteInBackground(std::string name, std::string bytes, FailureHandler onFailure = {});
    /// The same for bytes that are costly to make. `makeBytes` runs on the writer's thread: it has to own all it reads.
    void WriteInBackground(std::string name, std::function<std::string()> makeBytes, FailureHandler onFailure = {});

    /// These throw `FileException`.
    std::optional<std::string> Read(const std::string& name);
    void Write(const std::string& name, std::string_view bytes);
    void Remove(const std::string& name);
    /// Keeps a damaged file's bytes as "<stem>_kept_<N>.json", under the first number not taken by other bytes. Bytes
    /// kept already are not kept twice, and kept files are never overwritten.
    void KeepAside(const std::string& name, std::string_view bytes);
    /// The same for a file too large to be read: it moves to the first free number.
    void MoveAside(const std::string& name);

    /// Waits for the background writes and reports those that failed.
    void Flush();
    /// Reports the failures so far, without waiting. The engine calls it every frame.
    void ReportFailures();

private:
    class Writer;

    /// The first kept name that is free, or that holds these bytes already (then true).
    std::pair<std::string, bool> KeptName(const std::string& name, std::optional<std::string_view> bytes);

    IFileSystem& _fileSystem;
    std::unique_ptr<Writer> _writer;
};

}  // namespace homeroom::files
