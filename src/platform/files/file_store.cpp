#include "platform/files/file_store.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/error_log.h"

namespace homeroom::files {

namespace {

/// Whether the file holds these bytes. Only a plain file of their size is read: a link, a folder, a device or a file
/// of another size holds others, whatever it leads to.
bool Holds(IFileSystem& fileSystem, const std::string& name, std::string_view bytes) {
    try {
        return fileSystem.SizeOfFile(name) == bytes.size() && fileSystem.Read(name) == bytes;
    } catch (const FileException&) {
        return false;
    }
}

/// The first kept name that is free, or that holds these bytes already (then true).
std::pair<std::string, bool> FreeKeptName(IFileSystem& fileSystem, const std::string& name,
                                          std::optional<std::string_view> bytes) {
    for (int number = 1;; ++number) {
        std::string kept = KeptName(name, number);
        if (!fileSystem.Exists(kept)) return {kept, false};
        if (bytes && Holds(fileSystem, kept, *bytes)) return {kept, true};
    }
}

}  // namespace

std::string KeepAside(IFileSystem& fileSystem, const std::string& name, const FoundFile& file) {
    if (file.TooLarge) {
        std::string kept = FreeKeptName(fileSystem, name, std::nullopt).first;
        fileSystem.Rename(name, kept);
        fileSystem.SyncFolder();
        return kept;
    }
    if (!file.Bytes) return {};
    auto [kept, isKeptAlready] = FreeKeptName(fileSystem, name, *file.Bytes);
    if (!isKeptAlready) WriteAtomically(fileSystem, kept, *file.Bytes);
    return kept;
}

class FileStore::Writer {
public:
    struct Job {
        /// Named jobs are writes of that file; a newer one takes the place of one that has not begun.
        std::string Name;
        Work Task;
        FailureHandler OnFailure;
        WrittenHandler OnWritten;
        Error Failure;
        /// Set for a job that someone waits for, who hears of it rather than `TakeFinished`.
        bool* IsAwaitedDone = nullptr;
    };

    explicit Writer(IFileSystem& fileSystem)
        : _fileSystem(fileSystem), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Enqueue(Job job) {
        const std::scoped_lock lock(_mutex);
        if (!job.Name.empty()) std::erase_if(_waiting, [&](const Job& older) { return older.Name == job.Name; });
        _waiting.push_back(std::move(job));
        _changed.notify_all();
    }

    /// Does the work on the writer's thread after everything queued, and rethrows what it threw.
    void RunAndWait(Work work) {
        if (std::this_thread::get_id() == _thread.get_id()) return work(_fileSystem);
        std::unique_lock lock(_mutex);
        bool isDone = false;
        Error failure;
        _waiting.push_back({.Task =
                                [&](IFileSystem& fileSystem) {
                                    try {
                                        work(fileSystem);
                                    } catch (...) {
                                        failure = std::current_exception();
                                    }
                                },
                            .IsAwaitedDone = &isDone});
        _changed.notify_all();
        _changed.wait(lock, [&] { return isDone; });
        if (failure) std::rethrow_exception(failure);
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty() && !_isWriting; });
    }

    std::vector<Job> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            _isWriting = true;
            lock.unlock();
            Perform(job);
            lock.lock();
            _isWriting = false;
            if (job.IsAwaitedDone) {
                *job.IsAwaitedDone = true;
            } else {
                _finished.push_back(std::move(job));
            }
            _changed.notify_all();
        }
    }

    void Perform(Job& job) {
        try {
            std::exchange(job.Task, {})(_fileSystem);
        } catch (...) {
            job.Failure = std::current_exception();
        }
    }

    IFileSystem& _fileSystem;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _waiting;
    std::vector<Job> _finished;
    bool _isWriting = false;
    std::jthread _thread;
};

FileStore::FileStore(IFileSystem& fileSystem)
    : _fileSystem(fileSystem), _writer(std::make_unique<Writer>(fileSystem)) {}

FileStore::~FileStore() {
    Flush();
}

void FileStore::WriteInBackground(std::string name, std::string bytes, FailureHandler onFailure,
                                  WrittenHandler onWritten) {
    WriteInBackground(
        std::move(name), [bytes = std::move(bytes)] { return bytes; }, std::move(onFailure), std::move(onWritten));
}

void FileStore::WriteInBackground(std::string name, std::function<std::string()> makeBytes, FailureHandler onFailure,
                                  WrittenHandler onWritten) {
    auto write = [name, makeBytes = std::move(makeBytes)](IFileSystem& fileSystem) {
        WriteAtomically(fileSystem, name, makeBytes());
    };
    _writer->Enqueue({std::move(name), std::move(write), std::move(onFailure), std::move(onWritten)});
}

void FileStore::RunInBackground(Work work, FailureHandler onFailure, WrittenHandler onDone) {
    _writer->Enqueue({{}, std::move(work), std::move(onFailure), std::move(onDone)});
}

std::optional<std::string> FileStore::Read(const std::string& name) {
    _writer->WaitUntilIdle();
    return _fileSystem.Read(name);
}

FoundFile FileStore::Find(const std::string& name) {
    try {
        return {Read(name)};
    } catch (const FileTooLargeException&) {
        return {std::nullopt, std::current_exception()};
    }
}

void FileStore::Write(const std::string& name, std::string_view bytes) {
    _writer->RunAndWait([&](IFileSystem& fileSystem) { WriteAtomically(fileSystem, name, bytes); });
}

void FileStore::Remove(const std::string& name) {
    _writer->RunAndWait([&](IFileSystem& fileSystem) { fileSystem.Remove(name); });
}

std::string FileStore::KeepAside(const std::string& name, const FoundFile& file) {
    std::string kept;
    _writer->RunAndWait([&](IFileSystem& fileSystem) { kept = files::KeepAside(fileSystem, name, file); });
    return kept;
}

void FileStore::Flush() {
    _writer->WaitUntilIdle();
    ReportFailures();
}

void FileStore::ReportFailures() {
    for (const Writer::Job& job : _writer->TakeFinished()) {
        if (!job.Failure) {
            if (job.OnWritten) error_log::Guarded(job.OnWritten);
            continue;
        }
        error_log::Guarded([&] { job.OnFailure ? job.OnFailure(job.Failure) : error_log::Write(job.Failure); });
    }
}

}  // namespace homeroom::files
