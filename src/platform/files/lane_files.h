#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_store.h"
#include "platform/files/folder_descriptor.h"

namespace homeroom::files {

/// Runs before each call into the data folder, on the lane's thread, as a slow or held folder would hold it, for tests.
/// It may take the folder that the call is made in: where a look-up or a change of a name is held (a FUSE server that
/// holds that one name), the kernel holds every other change in that folder behind it.
class BeforeEachCall {
public:
    BeforeEachCall() = default;
    template <std::invocable Hook>
    BeforeEachCall(Hook hook) {
        if constexpr (std::is_same_v<Hook, std::function<void()>>) {
            if (!hook) return;
        }
        _hook = [hook = std::move(hook)](const std::string&) mutable { hook(); };
    }
    template <class Hook>
        requires(!std::invocable<Hook> && std::invocable<Hook, const std::string&>)
    BeforeEachCall(Hook hook) : _hook(std::move(hook)) {}

    explicit operator bool() const { return static_cast<bool>(_hook); }
    void operator()(const std::string& folder) const { _hook(folder); }

private:
    std::function<void(const std::string& folder)> _hook;
};

/// One lane's calls into the folder: each that comes back, whatever it answers, is a sign of life for that lane, also
/// those made in one write. The calls that change nothing are made alike on every lane.
class LaneFiles : public IFileSystem {
protected:
    /// `beforeEachCall` holds each call as a slow folder would, for tests.
    LaneFiles(const std::string& path, std::function<void()> beforeWrite, FileStore& lane,
              const BeforeEachCall& beforeEachCall)
        : _disk(path, std::move(beforeWrite)), _path(path), _lane(lane), _beforeEachCall(beforeEachCall) {}

    template <class Call>
    auto Heard(Call&& call) {
        struct Answer {
            FileStore& Lane;
            ~Answer() { Lane.NoteAnswer(); }
        } answer{_lane};
        if (_beforeEachCall) _beforeEachCall(_path);
        return call();
    }

public:
    std::optional<std::string> Read(const std::string& name) override {
        return Heard([&] { return _disk.Read(name); });
    }
    bool Exists(const std::string& name) override {
        return Heard([&] { return _disk.Exists(name); });
    }
    std::optional<uint64_t> SizeOfFile(const std::string& name) override {
        return Heard([&] { return _disk.SizeOfFile(name); });
    }
    std::optional<std::string> ReadStamped(const std::string& name, std::optional<FileStamp>& stamp) override {
        return Heard([&] { return _disk.ReadStamped(name, stamp); });
    }
    std::optional<FileStamp> StampOf(const std::string& name) override {
        return Heard([&] { return _disk.StampOf(name); });
    }
    std::vector<std::string> NamesLike(const std::string& name) override {
        return Heard([&] { return _disk.NamesLike(name); });
    }
    void SyncFolder() override {
        Heard([&] { return _disk.SyncFolder(); });
    }

protected:
    DiskFileSystem _disk;
    /// The folder that the lane's calls are made in.
    const std::string _path;

private:
    FileStore& _lane;
    const BeforeEachCall& _beforeEachCall;
};

/// What the log's lane needs of the folder's owner.
struct LogLaneOwner {
    /// The data folder.
    const std::string& Path;
    /// The name of the log's own folder in it.
    std::string Logs;
    /// The owner's own lane, which judges a folder found in the place of its own as before each write there.
    FileStore& Files;
    /// The owner's judgement before a write, on its own lane.
    std::function<void()> BeforeWrite;
    /// Throws where nothing may be written into the folder.
    std::function<void()> RefuseIfUnanswered;
    /// Whether the folder is held without a lock file that keeps other machines out (a disk that had no room for one):
    /// each change then waits for the owner's judgement, which makes the lock file first once it can be made.
    std::function<bool()> IsUnguarded;
};

/// The log's way into the folder, on its own lane, as every write of the folder is made: never through a link, never
/// into a folder that did not answer at start, and only into the folder that the owner holds: the one that it locked
/// at start, or one that stands in its place since, once the owner's own lane has judged it as before each write
/// there. Its files are in a folder of their own in it (`LogLaneOwner::Logs`), made by the lane and never one that a
/// link leads to, so that a look-up or a rename of the log that the folder holds holds no other file's: the kernel
/// holds a folder's other changes behind one held in it. Both folders are kept open, so that no other can take on
/// their identity, and the lane itself only looks whether they still stand there.
class LogLane final : public LaneFiles {
public:
    /// `lane` is the log's own store, whose writer this is.
    LogLane(LogLaneOwner folder, FileStore& lane, const BeforeEachCall& beforeEachCall);
    LogLane(const LogLane&) = delete;
    LogLane& operator=(const LogLane&) = delete;
    ~LogLane() override;

    void Write(const std::string& name, std::string_view bytes) override;
    void Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

    /// The folder that the owner has just locked at start, on the owner's lane, while this one has nothing to do yet.
    void Adopt(FolderDescriptor& folder);

private:
    /// Throws, as a write of the owner's lane would, unless the folder at the path is one that the owner holds, and
    /// the log's folder in it one that the lane made or found there as a folder.
    void BeforeChange();
    /// Opens the log's folder in the one held, made if it is not there.
    void OpenLogs();

    LogLaneOwner _folder;
    FileStore& _lane;
    /// The folder last judged the owner's, open; -1 before.
    int _held = -1;
    /// The log's folder in it, open; -1 before.
    int _logs = -1;
};

}  // namespace homeroom::files
