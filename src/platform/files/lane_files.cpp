#include "platform/files/lane_files.h"

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace homeroom::files {

LogLane::LogLane(LogLaneOwner folder, FileStore& lane, const BeforeEachCall& beforeEachCall)
    : LaneFiles(folder.Path + '/' + folder.Logs, {}, lane, beforeEachCall), _folder(std::move(folder)), _lane(lane) {}

LogLane::~LogLane() {
    if (_logs >= 0) close(_logs);
    if (_held >= 0) close(_held);
}

void LogLane::Adopt(FolderDescriptor& folder) {
    std::swap(_held, folder.Descriptor);
    // The log's folder is looked for again in the folder held now.
    if (_logs >= 0) close(std::exchange(_logs, -1));
}

void LogLane::Write(const std::string& name, std::string_view bytes) {
    _folder.RefuseIfUnanswered();
    BeforeChange();
    Heard([&] { return _disk.Write(name, bytes); });
}

void LogLane::Append(const std::string& name, std::string_view bytes) {
    _folder.RefuseIfUnanswered();
    BeforeChange();
    Heard([&] { return _disk.Append(name, bytes); });
}

void LogLane::Rename(const std::string& from, const std::string& to) {
    _folder.RefuseIfUnanswered();
    BeforeChange();
    Heard([&] { return _disk.Rename(from, to); });
}

void LogLane::Remove(const std::string& name) {
    _folder.RefuseIfUnanswered();
    BeforeChange();
    Heard([&] { return _disk.Remove(name); });
}

void LogLane::BeforeChange() {
    const bool isUnguarded = _folder.IsUnguarded && _folder.IsUnguarded();
    if (_held < 0 || isUnguarded || !Heard([&] { return Names(_folder.Path, _held); })) {
        auto judged = std::make_shared<FolderDescriptor>();
        // The owner's part by its copy, for the work may outlive this lane on a folder that holds the owner's.
        _folder.Files.RunAndWait([beforeWrite = _folder.BeforeWrite, path = _folder.Path, judged](IFileSystem&) {
            beforeWrite();
            judged->Descriptor = Open(path);
        });
        // The owner's lane has answered.
        _lane.NoteAnswer();
        Adopt(*judged);
    }
    if (_logs < 0 || !Heard([&] { return Names(_path, _logs); })) OpenLogs();
}

void LogLane::OpenLogs() {
    if (_logs >= 0) close(std::exchange(_logs, -1));
    if (_held < 0) throw FileException(fmt::format("Could not open the data folder {}", _folder.Path));
    const auto fail = [this](std::string_view action, int error) {
        struct stat status{};
        const bool isLink =
            fstatat(_held, _folder.Logs.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
        throw FileException(fmt::format("Could not {} {}: {}", action, _path,
                                        isLink ? "it is a link" : std::generic_category().message(error)));
    };
    int error = 0;
    const int made = Heard([&] {
        const int answer = mkdirat(_held, _folder.Logs.c_str(), S_IRWXU);
        error = errno;
        return answer;
    });
    if (made != 0 && error != EEXIST) fail("make", error);
    // Never a folder that a link leads to: the log's files are written in the data folder alone.
    const int logs = Heard([&] {
        const int answer = openat(_held, _folder.Logs.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        error = errno;
        return answer;
    });
    if (logs < 0) fail("open", error);
    _logs = logs;
    // The path leads there too, unless something has just been put in its place.
    if (!Heard([&] { return Names(_path, _logs); })) fail("open", ENOENT);
}

}  // namespace homeroom::files
