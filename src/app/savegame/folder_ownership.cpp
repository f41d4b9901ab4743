#include "app/savegame/folder_ownership.h"

#include "app/preferences/player_prefs.h"
#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"

namespace homeroom {
namespace {

/// A file as far as the savegame id in it goes.
struct SavegameIdIn {
    bool IsThere = false;
    /// Nothing if the file is missing, unreadable or damaged, or has no id.
    std::optional<std::string> Id;
};

/// The id is the text under `key` in the file's object.
SavegameIdIn ReadId(const files::FolderReader& read, const std::string& name, std::string_view key = "Id") {
    try {
        const std::optional<std::string> bytes = read(name);
        if (!bytes) return {};
        try {
            const json::Value root = json::Parse(*bytes);
            const json::Value* id = root.IsObject() ? root.Find(key) : nullptr;
            return {true, id && id->IsString() ? std::optional(id->AsString()) : std::nullopt};
        } catch (const Exception&) {
            return {true};
        }
    } catch (const Exception&) {
        return {true};
    }
}

}  // namespace

bool IsOwnLeftover(const files::FolderReader& read, std::string_view bytes) {
    // Only the game's own bytes tell: the school's id and its play time are the same in saves minutes apart, for the
    // play time moves only at a full save, and what was played between them would go with the later one.
    for (const char* name : {SavegameFormat::Filename, SavegameFormat::BackupFileName}) {
        try {
            if (const std::optional<std::string> inPlace = read(name); inPlace && inPlace->starts_with(bytes)) {
                return true;
            }
        } catch (const Exception&) {
            // Nothing of it to tell the leftover by.
        }
    }
    return false;
}

files::FolderVerdict JudgeFolder(const files::FolderReader& read, const std::string& savegameId) {
    files::FolderVerdict verdict;
    bool holdsOurs = false;
    bool holdsTheirs = false;
    // A backup of another id beside a main file of ours is only a backup not yet written again since a new game.
    for (const char* name : {SavegameFormat::Filename, SavegameFormat::BackupFileName}) {
        const SavegameIdIn found = ReadId(read, name);
        holdsOurs |= found.Id == savegameId;
        holdsTheirs |= found.Id && found.Id != savegameId;
        if (found.IsThere && !found.Id) verdict.ToKeepAside.emplace_back(name);
    }
    verdict.IsForeign = holdsTheirs && !holdsOurs;
    return verdict;
}

void FolderOwnership::Initialize() {
    // The id is copied: the checks run on the writer's thread, and may outlive this scope.
    _dataFolder.SetForeignFolderCheck(
        [id = _savegame.Id()](const files::FolderReader& read) { return JudgeFolder(read, id); });
    _dataFolder.SetLeftoverCheck(IsOwnLeftover);
    _dataFolder.GuardFiles({SavegameFormat::Filename, SavegameFormat::BackupFileName});
}

}  // namespace homeroom
