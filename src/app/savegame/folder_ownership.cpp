#include "app/savegame/folder_ownership.h"

#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"

namespace homeroom {
namespace {

/// The id in a savegame file, plain root or envelope; nothing if the file is missing, unreadable or damaged.
std::optional<std::string> IdIn(const files::FolderReader& read, const std::string& name) {
    try {
        const std::optional<std::string> bytes = read(name);
        if (!bytes) return std::nullopt;
        const json::Value root = json::Parse(*bytes);
        const json::Value* id = root.IsObject() ? root.Find("Id") : nullptr;
        return id && id->IsString() ? std::optional(id->AsString()) : std::nullopt;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool IsAnotherPlayersFolder(const files::FolderReader& read, const std::string& savegameId) {
    bool holdsOurs = false;
    bool holdsTheirs = false;
    // A backup of another id beside a main file of ours is only a backup not yet written again since a new game.
    for (const char* name : {SavegameFormat::Filename, SavegameFormat::BackupFileName}) {
        const std::optional<std::string> id = IdIn(read, name);
        holdsOurs |= id == savegameId;
        holdsTheirs |= id && id != savegameId;
    }
    return holdsTheirs && !holdsOurs;
}

void FolderOwnership::Initialize() {
    // The id is copied: the check runs on the writer's thread, and may outlive this scope.
    _dataFolder.SetForeignFolderCheck(
        [id = _savegame.Id()](const files::FolderReader& read) { return IsAnotherPlayersFolder(read, id); });
}

}  // namespace homeroom
