#include "platform/files/file_store.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/base/error_log.h"
#include "platform/files/guarded_replace.h"
#include "platform/text/strings.h"

namespace homeroom::files {

namespace {

/// How often a wait calls what it is to do meanwhile.
constexpr std::chrono::milliseconds WhileWaitingEvery{50};

/// Whether the file holds these bytes. Only a plain file of their size is read: a link, a folder, a device or a file
/// of another size holds others, whatever it leads to.
bool Holds(IFileSystem& fileSystem, const std::string& name, std::string_view bytes) {
    try {
        return fileSystem.SizeOfFile(name) == bytes.size() && fileSystem.Read(name) == bytes;
    } catch (const FileException&) {
        return false;
    }
}

/// What a failure leaves behind goes if it can; the next start clears it otherwise.
void RemoveIfItCan(IFileSystem& fileSystem, const std::string& name) {
    try {
        fileSystem.Remove(name);
    } catch (const FileException&) {
        // A leftover of the game's own temporary name.
    }
}

}  // namespace

FoundFile Find(IFileSystem& fileSystem, const std::string& name) {
    try {
        return {fileSystem.Read(name)};
    } catch (const FileTooLargeException&) {
        return {std::nullopt, std::current_exception()};
    } catch (const FileIsALinkException&) {
        // Nothing is read through a link: one at a file's name is as damaged as a file that holds no savegame.
        return {std::nullopt, std::current_exception()};
    }
}

std::string KeepAside(IFileSystem& fileSystem, const std::string& name, const FoundFile& file) {
    int first = 1;
    if (file.Unreadable) {
        std::string kept = MoveToKeptName(fileSystem, name, name, first);
        fileSystem.SyncFolder();
        return kept;
    }
    if (!file.Bytes) return {};
    // The copy is written once, under a temporary name of the first kept name tried, and moved to the first kept name
    // that nothing holds; one that holds these bytes already keeps them.
    const std::string temporary = TemporaryName(KeptName(name, first));
    bool isWritten = false;
    bool isKeptAlready = false;
    const auto take = [&](const std::string& kept) {
        if (Holds(fileSystem, kept, *file.Bytes)) {
            isKeptAlready = true;
            return KeptNameTry::Taken;
        }
        if (!std::exchange(isWritten, true)) fileSystem.Write(temporary, *file.Bytes);
        return fileSystem.RenameIfFree(temporary, kept) ? KeptNameTry::Taken : KeptNameTry::Held;
    };
    std::string kept;
    try {
        kept = *TakeFreeKeptName(name, first, take);
    } catch (const FileException&) {
        if (isWritten) RemoveIfItCan(fileSystem, temporary);
        throw;
    }
    if (isKeptAlready && isWritten) RemoveIfItCan(fileSystem, temporary);
    if (!isKeptAlready) fileSystem.SyncFolder();
    return kept;
}

/// The writer's thread, and what it has to do. Shared with that thread; the store's end waits for it, or else ends the
/// process, so that it never returns into what the store's owner has freed.
class FileStore::Writer : public std::enable_shared_from_this<Writer> {
public:
    /// What someone who waits for a job hears of it, rather than `TakeFinished`. Shared, since the waiter may give up.
    struct Awaited {
        bool IsDone = false;
        /// The waiter has stopped waiting: what comes of the job is reported as of a job in the background.
        bool IsGivenUp = false;
        Error Failure;
    };

    struct Job {
        /// Named jobs are writes of that file; a newer one takes the place of one that has not begun.
        std::string Name;
        Work Task;
        FailureHandler OnFailure;
        WrittenHandler OnWritten;
        Error Failure;
        std::shared_ptr<Awaited> Waiter;
        /// Dropped unbegun when a newer write of the same name comes.
        bool IsReplaceable = true;
    };

    void NoteAnswer() { _lastAnswer = Clock::now().time_since_epoch().count(); }

    void SetWhileWaiting(WhileWaiting whileWaiting) {
        const std::scoped_lock lock(_mutex);
        _whileWaiting = std::move(whileWaiting);
        _waitingThread = std::this_thread::get_id();
    }

    void SetWaitsThroughSilence(bool isWaitingThrough) {
        const std::scoped_lock lock(_mutex);
        _isWaitingThrough = isWaitingThrough;
    }

    Writer(IFileSystem& fileSystem, Clock::duration silenceLimit)
        : _fileSystem(fileSystem), _silenceLimit(silenceLimit) {}

    void Start() {
        _thread = std::thread([self = shared_from_this()] { self->Run(); });
    }

    /// Lets the thread do everything queued, however late it comes, and end, for as long as the folder answers. A
    /// thread that the folder holds would return into what its owner frees next, so the process ends instead, saying
    /// what it leaves unwritten and with a status that says so.
    void End() {
        {
            std::unique_lock lock(_mutex);
            _isStopping = true;
            _changed.notify_all();
            if (!WaitWhileAnswering(lock, [this] { return IsIdle(); })) {
                fmt::print(stderr,
                           "The data folder's files have answered nothing for {} ms, and {} could not be written.\n",
                           Milliseconds(_silenceLimit), FindUnfinishedLocked().ToString());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
        _thread.join();
    }

    bool IsSilent() {
        const std::scoped_lock lock(_mutex);
        return !IsIdle() && Clock::now() >= Clock::time_point(Clock::duration(_lastAnswer.load())) + _silenceLimit;
    }

    void Enqueue(Job job) {
        const std::scoped_lock lock(_mutex);
        if (!job.Name.empty() && job.IsReplaceable) {
            std::erase_if(_waiting, [&](const Job& older) {
                return older.Name == job.Name && older.IsReplaceable && !older.Waiter;
            });
        }
        Add(std::move(job));
    }

    /// Does the work on the writer's thread after everything queued, and rethrows what it threw. The work has to own
    /// all it reads, since the caller may stop waiting.
    void RunAndWait(std::string name, Work work) {
        RefuseOwnThread();
        const bool isRead = name.empty();
        auto waiter = std::make_shared<Awaited>();
        std::unique_lock lock(_mutex);
        Add({.Name = std::move(name), .Task = std::move(work), .Waiter = waiter, .IsReplaceable = false});
        if (!WaitWhileAnswering(lock, [&] { return waiter->IsDone; })) {
            // A read that nobody waits for any more need not be done; a change is done as it would have been.
            if (isRead) std::erase_if(_waiting, [&](const Job& job) { return job.Waiter == waiter; });
            waiter->IsGivenUp = true;
            throw FilesNotAnsweringException(fmt::format("The data folder's files have answered nothing for {} ms{}.",
                                                         Milliseconds(_silenceLimit),
                                                         isRead ? "" : "; the change is made once they answer"));
        }
        if (waiter->Failure) std::rethrow_exception(waiter->Failure);
    }

    /// Waits for the time on the calling thread, as its waits for the files do but with nothing asked of the folder:
    /// the writer goes on meanwhile, and no silence of the folder is counted.
    void WaitFor(Clock::duration time) {
        RefuseOwnThread();
        const Clock::time_point began = Clock::now();
        std::unique_lock lock(_mutex);
        const WhileWaiting whileWaiting = _waitingThread == std::this_thread::get_id() ? _whileWaiting : nullptr;
        for (Clock::time_point now = began; now < began + time; now = Clock::now()) {
            _changed.wait_until(lock, whileWaiting ? std::min(began + time, now + WhileWaitingEvery) : began + time);
            if (!whileWaiting) continue;
            lock.unlock();
            whileWaiting(Clock::now() - began);
            lock.lock();
        }
    }

    /// Whether everything queued was done before the folder fell silent for the limit, or for `moment` from now.
    bool WaitUntilIdle(std::optional<Clock::duration> moment = std::nullopt) {
        RefuseOwnThread();
        std::unique_lock lock(_mutex);
        if (!moment) return WaitWhileAnswering(lock, [this] { return IsIdle(); });
        return WaitWhileAnswering(lock, [this] { return IsIdle(); }, *moment, Clock::now());
    }

    [[noreturn]] void EndAfter(Work last, int status) {
        RefuseOwnThread();
        std::unique_lock lock(_mutex);
        _waiting.clear();
        _whileIdle = {};
        _isStopping = true;
        Add({.Task =
                 [last = std::move(last), status](IFileSystem& fileSystem) {
                     try {
                         last(fileSystem);
                     } catch (...) {
                         // The end has said what it could not do; the status says it too.
                     }
                     std::fflush(stderr);
                     std::_Exit(status);
                 },
             .IsReplaceable = false});
        WaitWhileAnswering(lock, [] { return false; }, _silenceLimit, Clock::now());
        lock.unlock();
        std::fflush(stderr);
        std::_Exit(status);
    }

    std::vector<Job> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

    Unfinished FindUnfinished() {
        const std::scoped_lock lock(_mutex);
        return FindUnfinishedLocked();
    }

private:
    /// Under the lock.
    Unfinished FindUnfinishedLocked() const {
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

    /// The folder as the jobs see it: each call that comes back, whatever it answers, is a sign of life.
    class Answering final : public IFileSystem {
    public:
        explicit Answering(Writer& writer) : _writer(writer) {}

        template <class Operation, class... Arguments>
        auto Call(Operation operation, Arguments&&... arguments) {
            struct Answered {
                Writer& Of;
                ~Answered() { Of.NoteAnswer(); }
            } answered{_writer};
            return (_writer._fileSystem.*operation)(std::forward<Arguments>(arguments)...);
        }

        std::optional<std::string> Read(const std::string& name) override { return Call(&IFileSystem::Read, name); }
        std::optional<std::string> ReadIfListed(const std::string& name) override {
            return Call(&IFileSystem::ReadIfListed, name);
        }
        std::optional<std::string> ReadStamped(const std::string& name, std::optional<FileStamp>& stamp) override {
            return Call(&IFileSystem::ReadStamped, name, stamp);
        }
        bool Exists(const std::string& name) override { return Call(&IFileSystem::Exists, name); }
        std::optional<uint64_t> SizeOfFile(const std::string& name) override {
            return Call(&IFileSystem::SizeOfFile, name);
        }
        std::optional<FileStamp> StampOf(const std::string& name) override { return Call(&IFileSystem::StampOf, name); }
        std::vector<std::string> NamesLike(const std::string& name) override {
            return Call(&IFileSystem::NamesLike, name);
        }
        void Write(const std::string& name, std::string_view bytes) override { Call(&IFileSystem::Write, name, bytes); }
        void Append(const std::string& name, std::string_view bytes) override {
            Call(&IFileSystem::Append, name, bytes);
        }
        void Rename(const std::string& from, const std::string& to) override { Call(&IFileSystem::Rename, from, to); }
        bool RenameIfFree(const std::string& from, const std::string& to) override {
            return Call(&IFileSystem::RenameIfFree, from, to);
        }
        bool Exchange(const std::string& from, const std::string& to) override {
            return Call(&IFileSystem::Exchange, from, to);
        }
        void SyncFolder() override { Call(&IFileSystem::SyncFolder); }
        void Remove(const std::string& name) override { Call(&IFileSystem::Remove, name); }

    private:
        Writer& _writer;
    };

    static int64_t Milliseconds(Clock::duration duration) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    }

    bool IsIdle() const { return _waiting.empty() && !_current; }

    /// Under the lock. Work that comes to an idle writer begins at once: the silence is counted from then.
    void Add(Job job) {
        if (IsIdle()) NoteAnswer();
        _waiting.push_back(std::move(job));
        _changed.notify_all();
    }

    /// Waits under the lock until `isDone`, and answers true, or until the folder has answered nothing for the silence
    /// limit, counted from its last answer, so that a wait that follows one given up on a folder still silent gives up
    /// at once.
    /// A wait of its own may give up sooner, or later, with a limit of its own, counted from `from` where the folder
    /// last answered before then.
    template <class Predicate>
    bool WaitWhileAnswering(std::unique_lock<std::mutex>& lock, Predicate isDone,
                            std::optional<Clock::duration> limit = std::nullopt,
                            Clock::time_point from = Clock::time_point()) {
        const Clock::time_point began = Clock::now();
        // A copy: the thread may set another while it waits.
        const WhileWaiting whileWaiting = _waitingThread == std::this_thread::get_id() ? _whileWaiting : nullptr;
        while (!isDone()) {
            const Clock::time_point deadline =
                std::max(Clock::time_point(Clock::duration(_lastAnswer.load())), from) + limit.value_or(_silenceLimit);
            const Clock::time_point now = Clock::now();
            // A wait that shows itself, and that its thread waits through, goes on however long the silence lasts.
            const bool isWaitedThrough = whileWaiting && _isWaitingThrough;
            if (now >= deadline && !isWaitedThrough) return false;
            if (!whileWaiting) {
                _changed.wait_until(lock, deadline, isDone);
                continue;
            }
            const Clock::time_point until =
                isWaitedThrough ? now + WhileWaitingEvery : std::min(deadline, now + WhileWaitingEvery);
            if (_changed.wait_until(lock, until, isDone)) break;
            // Without the lock, for it may take its time, and wait for the files itself.
            lock.unlock();
            whileWaiting(Clock::now() - began);
            lock.lock();
        }
        return true;
    }

    void RefuseOwnThread() const {
        if (std::this_thread::get_id() != _thread.get_id()) return;
        throw InvalidOperationException(
            "A call that waits for the data folder's writer came from the writer's own thread, and would wait for "
            "itself: work there uses the file system that it is given.");
    }

    /// Once the store ends, the thread ends when it is idle: the store's end has waited for the rest.
    void Run() {
        // Each call that the disk makes, however many one piece of work makes, is heard as it comes back.
        HearFromFolderOnThisThread([this] { NoteAnswer(); });
        std::unique_lock lock(_mutex);
        while (true) {
            // Work set while idle, or set anew, counts its time from then.
            const auto hasWork = [this] { return _isStopping || !_waiting.empty() || _isIdleWorkSet; };
            if (!_whileIdle) {
                _changed.wait(lock, hasWork);
            } else if (!_changed.wait_for(lock, _idleEvery, hasWork) && _whileIdle) {
                // Unset meanwhile, it is not queued.
                Add({.Task = _whileIdle, .IsReplaceable = false});
            }
            if (std::exchange(_isIdleWorkSet, false) && _waiting.empty() && !_isStopping) continue;
            if (_waiting.empty()) return;
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            _current = job.Name;
            NoteAnswer();
            lock.unlock();
            Perform(job);
            lock.lock();
            NoteAnswer();
            _current.reset();
            if (job.Waiter && !job.Waiter->IsGivenUp) {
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
            Answering answering(*this);
            std::exchange(job.Task, {})(answering);
        } catch (...) {
            job.Failure = std::current_exception();
        }
    }

public:
    void SetWhileIdle(Clock::duration every, Work work) {
        const std::scoped_lock lock(_mutex);
        _idleEvery = every;
        _whileIdle = std::move(work);
        _isIdleWorkSet = true;
        _changed.notify_all();
    }

private:
    IFileSystem& _fileSystem;
    const Clock::duration _silenceLimit;
    Clock::duration _idleEvery{};
    Work _whileIdle;
    /// Set since the writer last began to wait.
    bool _isIdleWorkSet = false;
    std::atomic<Clock::rep> _lastAnswer = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    std::vector<Job> _finished;
    /// The name of the job under way, if one is.
    std::optional<std::string> _current;
    bool _isStopping = false;
    std::thread _thread;
    WhileWaiting _whileWaiting;
    std::thread::id _waitingThread;
    bool _isWaitingThrough = false;
};

FileStore::FileStore(IFileSystem& fileSystem, Clock::duration silenceLimit)
    : _silenceLimit(silenceLimit), _writer(std::make_shared<Writer>(fileSystem, silenceLimit)) {
    _writer->Start();
}

FileStore::~FileStore() {
    Flush();
    _writer->End();
    ReportFailures();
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

void FileStore::RemoveInBackground(std::string name, FailureHandler onFailure, WrittenHandler onRemoved) {
    auto remove = [name](IFileSystem& fileSystem) { fileSystem.Remove(name); };
    _writer->Enqueue({std::move(name), std::move(remove), std::move(onFailure), std::move(onRemoved)});
}

void FileStore::RunInBackground(Work work, FailureHandler onFailure, WrittenHandler onDone) {
    RunInBackground({}, std::move(work), std::move(onFailure), std::move(onDone));
}

void FileStore::RunInBackground(std::string name, Work work, FailureHandler onFailure, WrittenHandler onDone) {
    _writer->Enqueue({.Name = std::move(name),
                      .Task = std::move(work),
                      .OnFailure = std::move(onFailure),
                      .OnWritten = std::move(onDone),
                      .IsReplaceable = false});
}

std::optional<std::string> FileStore::Read(const std::string& name) {
    auto bytes = std::make_shared<std::optional<std::string>>();
    _writer->RunAndWait({}, [name, bytes](IFileSystem& fileSystem) { *bytes = fileSystem.Read(name); });
    return std::move(*bytes);
}

std::optional<std::string> FileStore::ReadIfListed(const std::string& name) {
    auto bytes = std::make_shared<std::optional<std::string>>();
    _writer->RunAndWait({}, [name, bytes](IFileSystem& fileSystem) { *bytes = fileSystem.ReadIfListed(name); });
    return std::move(*bytes);
}

FoundFile FileStore::Find(const std::string& name) {
    auto found = std::make_shared<FoundFile>();
    _writer->RunAndWait({}, [name, found](IFileSystem& fileSystem) { *found = files::Find(fileSystem, name); });
    return std::move(*found);
}

void FileStore::Write(const std::string& name, std::string_view bytes) {
    _writer->RunAndWait(name, [name, bytes = std::string(bytes)](IFileSystem& fileSystem) {
        WriteAtomically(fileSystem, name, bytes);
    });
}

void FileStore::Remove(const std::string& name) {
    _writer->RunAndWait(name, [name](IFileSystem& fileSystem) { fileSystem.Remove(name); });
}

void FileStore::SetWhileIdle(Clock::duration every, Work work) {
    _writer->SetWhileIdle(every, std::move(work));
}

std::string FileStore::KeepAside(const std::string& name, const FoundFile& file) {
    // Done while a level loads, as the reads before it.
    auto kept = std::make_shared<std::string>();
    _writer->RunAndWait(
        name, [name, file, kept](IFileSystem& fileSystem) { *kept = files::KeepAside(fileSystem, name, file); });
    return *kept;
}

void FileStore::RunAndWait(Work work) {
    _writer->RunAndWait({}, std::move(work));
}

void FileStore::RunAndWaitAfter(Clock::duration after, Work work) {
    _writer->WaitFor(after);
    _writer->RunAndWait({}, std::move(work));
}

void FileStore::NoteAnswer() {
    _writer->NoteAnswer();
}

void FileStore::SetWhileWaiting(WhileWaiting whileWaiting) {
    _writer->SetWhileWaiting(std::move(whileWaiting));
}

void FileStore::SetWaitsThroughSilence(bool isWaitingThrough) {
    _writer->SetWaitsThroughSilence(isWaitingThrough);
}

bool FileStore::Flush() {
    const bool isDone = _writer->WaitUntilIdle();
    ReportFailures();
    return isDone;
}

bool FileStore::FlushWithin(Clock::duration moment) {
    const bool isDone = _writer->WaitUntilIdle(moment);
    ReportFailures();
    return isDone;
}

void FileStore::EndAfter(Work last, int status) {
    _writer->EndAfter(std::move(last), status);
}

void FileStore::ReportFailures() {
    for (const Writer::Job& job : _writer->TakeFinished()) {
        // Only the background writes and removals of a file, which nobody waits for, say what it holds at the end.
        if (!job.Name.empty() && job.IsReplaceable) {
            FailedWrite& outcome = _outcomes[job.Name];
            outcome.Failure = job.Failure;
            if (!job.Failure) outcome.LastWritten = std::chrono::system_clock::now();
        }
        if (!job.Failure) {
            if (job.OnWritten) error_log::Guarded(job.OnWritten);
            continue;
        }
        error_log::Guarded([&] { job.OnFailure ? job.OnFailure(job.Failure) : error_log::Write(job.Failure); });
    }
}

FileStore::Unfinished FileStore::FindUnfinished() const {
    return _writer->FindUnfinished();
}

bool FileStore::IsSilent() const {
    return _writer->IsSilent();
}

std::vector<FileStore::FailedWrite> FileStore::FindFailed() const {
    std::vector<FailedWrite> failed;
    for (const auto& [name, outcome] : _outcomes) {
        if (outcome.Failure) failed.push_back({name, outcome.Failure, outcome.LastWritten});
    }
    return failed;
}

std::string FileStore::Unfinished::ToString() const {
    std::string what = text::Join(", ", Names);
    if (Others > 0) {
        what += fmt::format("{}{} other change{} of its files", what.empty() ? "" : ", and ", Others,
                            Others == 1 ? "" : "s");
    }
    return what;
}

}  // namespace homeroom::files
