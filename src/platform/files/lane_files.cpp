#include "platform/files/lane_files.h"

#include <memory>
#include <utility>

#include <unistd.h>

namespace homeroom::files {

LogLane::LogLane(LogLaneOwner folder, FileStore& lane, const std::function<void()>& beforeEachCall)
    : LaneFiles(
          folder.Path, [this] { BeforeChange(); }, lane, beforeEachCall),
      _folder(std::move(folder)),
      _lane(lane) {}

LogLane::~LogLane() {
    if (_held >= 0) close(_held);
}

void LogLane::Write(const std::string& name, std::string_view bytes) {
    _folder.RefuseIfUnanswered();
    Heard([&] { return _disk.Write(name, bytes); });
}

void LogLane::Append(const std::string& name, std::string_view bytes) {
    _folder.RefuseIfUnanswered();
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
    if (_held >= 0 && Heard([&] { return Names(_folder.Path, _held); })) return;
    auto judged = std::make_shared<FolderDescriptor>();
    // The owner's part by its copy, for the work may outlive this lane on a folder that holds the owner's.
    _folder.Files.RunAndWait([folder = _folder, judged](IFileSystem&) {
        folder.BeforeWrite();
        judged->Descriptor = Open(folder.Path);
    });
    // The owner's lane has answered.
    _lane.NoteAnswer();
    Adopt(*judged);
}

}  // namespace homeroom::files
