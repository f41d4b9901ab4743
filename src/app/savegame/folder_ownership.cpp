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

/// The school that a savegame's text holds, and how long it has been played, as its envelope says.
struct Played {
    std::string Id;
    int64_t PlayTimeTicks = 0;
};

std::optional<Played> PlayedIn(std::string_view text) {
    try {
        const json::Value root = json::Parse(text);
        if (!root.IsObject()) return std::nullopt;
        const json::Value* id = root.Find("Id");
        // The envelope holds a copy of the metadata; a plain root holds it among its records.
        const json::Value* meta = root.Find("MetaDataSavegame");
        if (const json::Value* data = root.Find("Data"); !meta && data && data->IsObject()) {
            meta = data->Find("MetaDataSavegame");
        }
        const json::Value* played = meta && meta->IsObject() ? meta->Find("PlayTimeTicks") : nullptr;
        if (!id || !id->IsString() || id->AsString().empty() || !played || !played->IsInteger()) return std::nullopt;
        return Played{id->AsString(), played->AsInt64()};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool IsOwnLeftover(const files::FolderReader& read, std::string_view bytes) {
    const std::optional<Played> left = PlayedIn(bytes);
    for (const char* name : {SavegameFormat::Filename, SavegameFormat::BackupFileName}) {
        std::optional<std::string> inPlace;
        try {
            inPlace = read(name);
        } catch (const Exception&) {
            continue;
        }
        if (!inPlace) continue;
        if (inPlace->starts_with(bytes)) return true;
        const std::optional<Played> there = PlayedIn(*inPlace);
        if (left && there && left->Id == there->Id && left->PlayTimeTicks <= there->PlayTimeTicks) return true;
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
