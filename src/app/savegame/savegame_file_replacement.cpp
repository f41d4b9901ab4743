#include "app/savegame/savegame_file_replacement.h"

#include <algorithm>

#include "app/savegame/savegame_format.h"

namespace homeroom {
namespace {

using SavegameFormat::BackupFileName;
using SavegameFormat::Filename;

class Keeper {
public:
    /// The bytes that are to take the files' place need no keeping: a file that holds them is a step done before.
    Keeper(files::IFileSystem& fileSystem, const std::optional<std::string>& newBytes, std::vector<std::string>& names)
        : _fileSystem(fileSystem), _names(names) {
        if (newBytes) _bytes.push_back(*newBytes);
    }

    /// Keeps the bytes found before, unless the file holds them still, and then what it holds now.
    void Keep(const std::string& name, const files::FoundFile& before, const files::FoundFile& now) {
        if (before.Bytes && before.Bytes != now.Bytes) Keep(name, before);
        Keep(name, now);
    }

    /// Bytes kept under one name already are not kept under the other: an identical backup is no second school.
    void Keep(const std::string& name, const files::FoundFile& file) {
        if (file.Bytes && std::ranges::find(_bytes, *file.Bytes) != _bytes.end()) return;
        const std::string kept = files::KeepAside(_fileSystem, name, file);
        if (kept.empty()) return;
        if (file.Bytes) _bytes.push_back(*file.Bytes);
        if (std::ranges::find(_names, kept) == _names.end()) _names.push_back(kept);
    }

private:
    files::IFileSystem& _fileSystem;
    std::vector<std::string> _bytes;
    std::vector<std::string>& _names;
};

}  // namespace

void SavegameFileReplacement::Run(files::IFileSystem& fileSystem, std::vector<std::string>& kept) const {
    Keeper keeper(fileSystem, NewMainFile, kept);
    // What the files hold now: one that cannot be read at all fails the step, to be tried again.
    keeper.Keep(Filename, Main, files::Find(fileSystem, Filename));
    if (ReplacesBackup) {
        keeper.Keep(BackupFileName, Backup, files::Find(fileSystem, BackupFileName));
        fileSystem.Remove(BackupFileName);
    }
    if (NewMainFile) files::WriteAtomically(fileSystem, Filename, *NewMainFile);
}

}  // namespace homeroom
