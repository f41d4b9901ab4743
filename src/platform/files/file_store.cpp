#include "platform/files/file_store.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/error_log.h"

namespace homeroom::files {

class FileStore::Writer {
public:
    struct Job {
        std::string Name;
        std::function<std::string()> MakeBytes;
        FailureHandler OnFailure;
        Error Failure;
    };

    explicit Writer(IFileSystem& fileSystem)
        : _fileSystem(fileSystem), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Enqueue(Job job) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_waiting, [&](const Job& older) { return older.Name == job.Name; });
        _waiting.push_back(std::move(job));
        _changed.notify_all();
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
            _finished.push_back(std::move(job));
            _changed.notify_all();
        }
    }

    void Perform(Job& job) {
        try {
            WriteAtomically(_fileSystem, job.Name, std::exchange(job.MakeBytes, {})());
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

void FileStore::WriteInBackground(std::string name, std::string bytes, FailureHandler onFailure) {
    WriteInBackground(std::move(name), [bytes = std::move(bytes)] { return bytes; }, std::move(onFailure));
}

void FileStore::WriteInBackground(std::string name, std::function<std::string()> makeBytes, FailureHandler onFailure) {
    _writer->Enqueue({std::move(name), std::move(makeBytes), std::move(onFailure)});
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
    _writer->WaitUntilIdle();
    WriteAtomically(_fileSystem, name, bytes);
}

void FileStore::Remove(const std::string& name) {
    _writer->WaitUntilIdle();
    _fileSystem.Remove(name);
}

std::string FileStore::KeepAside(const std::string& name, const FoundFile& file) {
    if (file.TooLarge) {
        std::string kept = KeptName(name, std::nullopt).first;
        _fileSystem.Rename(name, kept);
        _fileSystem.SyncFolder();
        return kept;
    }
    if (!file.Bytes) return {};
    auto [kept, isKeptAlready] = KeptName(name, *file.Bytes);
    if (!isKeptAlready) WriteAtomically(_fileSystem, kept, *file.Bytes);
    return kept;
}

std::pair<std::string, bool> FileStore::KeptName(const std::string& name, std::optional<std::string_view> bytes) {
    _writer->WaitUntilIdle();
    for (int number = 1;; ++number) {
        std::string kept = files::KeptName(name, number);
        if (!_fileSystem.Exists(kept)) return {kept, false};
        if (bytes && Holds(kept, *bytes)) return {kept, true};
    }
}

bool FileStore::Holds(const std::string& name, std::string_view bytes) {
    try {
        return _fileSystem.Read(name) == bytes;
    } catch (const FileException&) {
        return false;
    }
}

void FileStore::Flush() {
    _writer->WaitUntilIdle();
    ReportFailures();
}

void FileStore::ReportFailures() {
    for (const Writer::Job& job : _writer->TakeFinished()) {
        if (!job.Failure) continue;
        error_log::Guarded([&] { job.OnFailure ? job.OnFailure(job.Failure) : error_log::Write(job.Failure); });
    }
}

}  // namespace homeroom::files
