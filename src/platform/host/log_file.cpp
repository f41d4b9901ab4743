#include "platform/host/log_file.h"

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/loop/loop.h"

namespace homeroom::host {
namespace {

/// How long the log's end waits for lines still to be written.
constexpr std::chrono::seconds LastLinesLimit{1};

class FileOutput final : public ILogOutput {
public:
    explicit FileOutput(std::string folder) : _folder(std::move(folder)) {}
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;
    ~FileOutput() override { Close(); }

    bool Open() override {
        Close();
        const std::string path = _folder + "/homeroom.log";
        // A folder made or put back later gets the rest of this run's lines after whatever it holds.
        if (!_hasBegun) {
            std::error_code ignored;
            std::filesystem::rename(path, _folder + "/homeroom.previous.log", ignored);
        }
        _file = std::fopen(path.c_str(), _hasBegun ? "a" : "w");
        if (_file) _hasBegun = true;
        return _file != nullptr;
    }

    bool Append(std::string_view line) override {
        if (!_file) return false;
        // A disk that was full may have room again.
        std::clearerr(_file);
        std::fwrite(line.data(), 1, line.size(), _file);
        std::fputc('\n', _file);
        return std::fflush(_file) == 0 && !std::ferror(_file);
    }

private:
    void Close() {
        if (_file) std::fclose(std::exchange(_file, nullptr));
    }

    std::string _folder;
    std::FILE* _file = nullptr;
    bool _hasBegun = false;
};

}  // namespace

/// All that the log's thread touches, which it keeps alive for as long as it runs.
struct LogFile::Shared {
    std::unique_ptr<ILogOutput> Output;
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<std::string> Waiting;
    size_t Bytes = 0;
    /// Lines given up since the writer last took the waiting ones, since that many waited.
    uint64_t Refused = 0;
    uint64_t Accepted = 0;
    uint64_t Done = 0;
    bool IsOpen = false;
    bool MustOpen = true;
    bool IsEnding = false;
    /// Whether the thread is at the output, without the lock.
    bool IsWriting = false;
    std::thread Thread;

    void Run() {
        // Lines given up that the log has not told of yet.
        uint64_t untold = 0;
        const auto tell = [&] {
            if (IsOpen && untold > 0 &&
                Output->Append(untold == 1 ? "1 log line was dropped"
                                           : fmt::format("{} log lines were dropped", untold))) {
                untold = 0;
            }
        };
        std::unique_lock lock(Mutex);
        while (true) {
            Changed.wait(lock, [this] { return IsEnding || MustOpen || !Waiting.empty(); });
            if (IsEnding && Waiting.empty()) return;
            const bool mustOpen = std::exchange(MustOpen, false);
            std::vector<std::string> lines = std::exchange(Waiting, {});
            // These came while the lines taken waited, and so after them.
            const uint64_t refused = std::exchange(Refused, 0);
            IsWriting = true;
            lock.unlock();
            if (mustOpen) IsOpen = Output->Open();
            for (const std::string& line : lines) {
                tell();
                if (!IsOpen || !Output->Append(line)) ++untold;
            }
            untold += refused;
            tell();
            lock.lock();
            IsWriting = false;
            Done += lines.size();
            Changed.notify_all();
        }
    }
};

LogFile::LogFile(const std::string& folder, bool echoToTerminal)
    : LogFile(std::make_unique<FileOutput>(folder), echoToTerminal) {}

LogFile::LogFile(std::unique_ptr<ILogOutput> output, bool echoToTerminal)
    : _shared(std::make_shared<Shared>()), _echoToTerminal(echoToTerminal) {
    _shared->Output = std::move(output);
    _shared->Thread = std::thread([shared = _shared] { shared->Run(); });
}

LogFile::~LogFile() {
    Flush(std::chrono::steady_clock::now() + LastLinesLimit);
    bool isHeld = false;
    {
        const std::scoped_lock lock(_shared->Mutex);
        _shared->IsEnding = true;
        isHeld = _shared->IsWriting || !_shared->Waiting.empty();
        _shared->Changed.notify_all();
    }
    if (isHeld) {
        // It owns what it touches, and ends once the folder answers, or with the process.
        _shared->Thread.detach();
    } else {
        _shared->Thread.join();
    }
}

void LogFile::Follow() {
    const std::scoped_lock lock(_shared->Mutex);
    _shared->MustOpen = true;
    _shared->Changed.notify_all();
}

bool LogFile::Flush(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(_shared->Mutex);
    const uint64_t accepted = _shared->Accepted;
    return _shared->Changed.wait_until(lock, deadline, [&] { return _shared->Done >= accepted; });
}

void LogFile::Write(std::string_view line, bool echo) {
    std::string stamped;
    if (Loop::Exists()) stamped = Loop::Current().UtcNow().ToString() + ' ';
    stamped += line;
    {
        const std::scoped_lock lock(_shared->Mutex);
        if (_shared->Bytes > MostBytes) return;
        _shared->Bytes += line.size();
        if (_shared->Waiting.size() < MostWaitingLines) {
            _shared->Waiting.push_back(std::move(stamped));
            ++_shared->Accepted;
            _shared->Changed.notify_all();
        } else {
            ++_shared->Refused;
        }
    }
    if (echo) fmt::print(stderr, "{}\n", line);
}

}  // namespace homeroom::host
