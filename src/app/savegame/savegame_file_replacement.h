#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_store.h"

namespace homeroom {

/// The one step that puts a savegame in the place of the player's files: a fallback from a savegame that could not
/// start, or a backup or a new game in the place of a damaged file. What the files hold when it runs is kept aside
/// first, so that a file put back meanwhile (a copy restored, a sync tool) is kept too rather than written over; only
/// then is the backup removed, where a new game takes its place, and the main file written with a backup. A new game's
/// main file is left to its first save, as on a first start.
struct SavegameFileReplacement {
    /// The main file as the loader found it: these bytes are kept even if the file holds others by now.
    files::FoundFile Main;
    /// A new game replaces the backup as well, which is then kept aside and removed.
    bool ReplacesBackup = false;
    /// The backup as the loader found it, if it is to be kept.
    files::FoundFile Backup;
    /// The backup's bytes that take the main file's place; none for a new game.
    std::optional<std::string> NewMainFile;
    /// Whether the player is told of the kept names: a new game takes the place of a school.
    bool IsTold = false;

    /// Runs on the writer's thread, and throws `FileException`. Run again after a failure, it keeps nothing twice.
    /// Adds to `kept` the names under which the replaced files are kept, each once: run again with the same list, it
    /// holds those of the tries before too, as of a file too large to read that one of them moved aside.
    void Run(files::IFileSystem& fileSystem, std::vector<std::string>& kept) const;
};

}  // namespace homeroom
