#include "platform/files/file_store.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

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
    /// What someone who waits for a job hears of it, rather than `TakeFinished`. Shared, since the waiter may give up.
    struct Awaited {
        bool IsDone = false;
        Error Failure;
    };

    struct Job {
        /// Named jobs are writes of that file; a newer one takes the place of one that has not begun.
        std::string Name;
        Work Task;
        FailureHandler OnFailure;
        WrittenHandler OnWritten;
        Error Failure;
        /// In the order queued, from 1.
        uint64_t Number = 0;
        std::shared_ptr<Awaited> Waiter;
    };

    explicit Writer(IFileSystem& fileSystem)
        : _fileSystem(fileSystem), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Enqueue(Job job) {
        const std::scoped_lock lock(_mutex);
        if (!job.Name.empty()) {
            std::erase_if(_waiting, [&](const Job& older) { return older.Name == job.Name && !older.Waiter; });
        }
        job.Number = ++_lastNumber;
        _waiting.push_back(std::move(job));
        _changed.notify_all();
    }

    /// Does the work on the writer's thread after everything queued, and rethrows what it threw. The work has to own
    /// all it reads, since the caller stops waiting at the deadline.
    void RunAndWait(std::string name, Work work, Clock::duration limit, const Deadline& leaving) {
        RefuseOwnThread();
        const Clock::time_point deadline = leaving.After(limit);
        const bool isRead = name.empty();
        auto waiter = std::make_shared<Awaited>();
        std::unique_lock lock(_mutex);
        _waiting.push_back(
            {.Name = std::move(name), .Task = std::move(work), .Number = ++_lastNumber, .Waiter = waiter});
        _changed.notify_all();
        if (!_changed.wait_until(lock, deadline, [&] { return waiter->IsDone; })) {
            // A read that nobody waits for any more need not be done; a change is done as it would have been.
            if (isRead) std::erase_if(_waiting, [&](const Job& job) { return job.Waiter == waiter; });
            throw FilesNotAnsweringException(
                fmt::format("The data folder's files did not answer within {} ms{}.",
                            std::chrono::duration_cast<std::chrono::milliseconds>(limit).count(),
                            isRead ? "" : "; the change is made once they do"));
        }
        if (waiter->Failure) std::rethrow_exception(waiter->Failure);
    }

    /// Whether everything queued was done by the deadline.
    bool WaitUntilIdle(Clock::duration limit, const Deadline& leaving) {
        RefuseOwnThread();
        const Clock::time_point deadline = leaving.After(limit);
        std::unique_lock lock(_mutex);
        return _changed.wait_until(lock, deadline, [this] { return _waiting.empty() && !_current; });
    }

    std::vector<Job> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

    uint64_t LastNumber() {
        const std::scoped_lock lock(_mutex);
        return _lastNumber;
    }

    Unfinished FindUnfinished() {
        const std::scoped_lock lock(_mutex);
        Unfinished unfinished;
        const auto add = [&](const std::string& name) {
            if (name.empty()) {
                ++unfinished.Others;
            } else if (std::ranges::find(unfinished.Names, name) == unfinished.Names.end()) {
                unfinished.Names.push_back(name);
            }
        };
        if (_current) add(*_current);
        for (const Job& job : _waiting)
            add(job.Name);
        return unfinished;
    }

private:
    void RefuseOwnThread() const {
        if (std::this_thread::get_id() != _thread.get_id()) return;
        throw InvalidOperationException(
            "A call that waits for the data folder's writer came from the writer's own thread, and would wait for "
            "itself: work there uses the file system that it is given.");
    }

    /// Once the store ends, no job begins: the last flush has given up on what is left.
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            _current = job.Name;
            lock.unlock();
            Perform(job);
            lock.lock();
            _current.reset();
            if (job.Waiter) {
                job.Waiter->Failure = job.Failure;
                job.Waiter->IsDone = true;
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
    /// The name of the job under way, if one is.
    std::optional<std::string> _current;
    uint64_t _lastNumber = 0;
    std::jthread _thread;
};

FileStore::FileStore(IFileSystem& fileSystem) : _writer(std::make_unique<Writer>(fileSystem)) {}

FileStore::~FileStore() {
    Leave();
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
    auto bytes = std::make_shared<std::optional<std::string>>();
    _writer->RunAndWait(
        {}, [name, bytes](IFileSystem& fileSystem) { *bytes = fileSystem.Read(name); }, LoadWaitLimit, _leaving);
    return std::move(*bytes);
}

FoundFile FileStore::Find(const std::string& name) {
    try {
        return {Read(name)};
    } catch (const FileTooLargeException&) {
        return {std::nullopt, std::current_exception()};
    }
}

void FileStore::Write(const std::string& name, std::string_view bytes) {
    _writer->RunAndWait(
        name, [name, bytes = std::string(bytes)](IFileSystem& fileSystem) { WriteAtomically(fileSystem, name, bytes); },
        PlayWaitLimit, _leaving);
}

void FileStore::Remove(const std::string& name) {
    _writer->RunAndWait(name, [name](IFileSystem& fileSystem) { fileSystem.Remove(name); }, PlayWaitLimit, _leaving);
}

std::string FileStore::KeepAside(const std::string& name, const FoundFile& file) {
    // Done while a level loads, as the reads before it.
    auto kept = std::make_shared<std::string>();
    _writer->RunAndWait(
        name, [name, file, kept](IFileSystem& fileSystem) { *kept = files::KeepAside(fileSystem, name, file); },
        LoadWaitLimit, _leaving);
    return *kept;
}

void FileStore::Flush() {
    if (!_writer->WaitUntilIdle(LoadWaitLimit, _leaving)) _unheardUpTo = _writer->LastNumber();
    ReportFailures();
}

void FileStore::ReportFailures() {
    for (const Writer::Job& job : _writer->TakeFinished()) {
        const bool isHeard = job.Number > _unheardUpTo;
        if (!job.Failure) {
            if (job.OnWritten && isHeard) error_log::Guarded(job.OnWritten);
            continue;
        }
        error_log::Guarded(
            [&] { (job.OnFailure && isHeard) ? job.OnFailure(job.Failure) : error_log::Write(job.Failure); });
    }
}

FileStore::Clock::time_point FileStore::Leave(Clock::duration limit) {
    return _leaving.Set(Clock::now() + limit);
}

FileStore::Unfinished FileStore::FindUnfinished() const {
    return _writer->FindUnfinished();
}

}  // namespace homeroom::files
