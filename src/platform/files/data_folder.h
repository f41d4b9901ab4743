#pragma once

#include <string>

#include "platform/files/file_store.h"
#include "platform/files/preferences.h"

namespace homeroom::files {

/// Another running game has the folder. The message is meant for the player.
struct FolderInUseException : FileException {
    using FileException::FileException;
};

/// Keeps other instances of the game out of a folder. The system lifts it when the process ends, however that happens.
class InstanceLock {
public:
    /// Makes the folder if need be. Throws `FolderInUseException`.
    explicit InstanceLock(const std::string& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// Locks the folder again if it was deleted and made anew since. Throws `FolderInUseException` if another game
    /// has taken it meanwhile, and `FileException` if the folder now in its place holds files already.
    void Hold();

private:
    std::string _folder;
    int _descriptor;
};

/// The folder of the savegames, the preferences and the log, held by this process alone. Its end waits for every write.
class DataFolder {
public:
    /// $XDG_DATA_HOME/homeroom
    static std::string DefaultPath();

    /// Throws as `InstanceLock` does.
    explicit DataFolder(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    FileStore& Files() { return _files; }
    files::Preferences& Preferences() { return _preferences; }

private:
    std::string _path;
    InstanceLock _lock{_path};
    DiskFileSystem _fileSystem{_path, [this] { _lock.Hold(); }};
    FileStore _files{_fileSystem};
    files::Preferences _preferences{_files};
};

}  // namespace homeroom::files
