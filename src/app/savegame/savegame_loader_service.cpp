/*
 * Turns stored text into a playable savegame and decides which of the main file, the backup and a
 * new game is played. Text is parsed, migrated and built in `LoadText`; damage beyond repair comes
 * back as null, which sends the caller on to its next choice, while other load errors travel up to
 * the public methods. `_source` remembers the choice handed out last, so `FallBack` has an answer
 * only after a successful `LoadLocal`. Replacing damaged files is left to the caller, as a step
 * handed out with the savegame.
 */
#include "app/savegame/savegame_loader_service.h"

#include <fmt/core.h>

#include "app/preferences/player_prefs.h"
#include "app/savegame/load_error.h"
#include "app/savegame/migrations/migration_service.h"
#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"
#include "core/logging/logger.h"
#include "platform/files/file_store.h"

namespace homeroom {

using SavegameFormat::BackupFileName;
using SavegameFormat::Filename;

LoadedSavegame SavegameLoaderService::LoadLocal() {
    try {
        LoadedSavegame loaded = LoadOrRecover();
        // Must follow the load: `StartWithoutMainFile` reads the earlier id to tell a lost file
        // from a first start.
        _playerPrefs.SetSavegameId(loaded.Savegame->Id());
        return loaded;
    } catch (const LoadError& error) {
        Refuse(error);
    } catch (const files::FileException&) {
        Refuse(LoadError(LoadErrorReason::Unknown, "Error when reading the local file:", std::current_exception()));
    }
    // `LoadOrRecover` may have set `Main` before the backup was refused. Back at `None`, a later
    // `FallBack` answers nothing instead of going on down the chain.
    _source = Source::None;
    return {};
}

Fallback SavegameLoaderService::FallBack() {
    if (_source == Source::None || _source == Source::NewGame) return {};
    const files::FoundFile main = ReadFile(Filename);
    const files::FoundFile backupFile = ReadFile(BackupFileName);
    // A backup with the main file's bytes is the one that could not start; the log has its faults already.
    const bool isOther = backupFile.IsThere() && (!main.Bytes || backupFile.Bytes != main.Bytes);
    // A new game is assumed until a backup has loaded, so a missing, identical or damaged backup
    // needs no branch of its own.
    Fallback fallback{.Kind = StartFallback::NewGame};
    if (_source == Source::Main && isOther && backupFile.Bytes) {
        try {
            if (auto backup = LoadFileText(*backupFile.Bytes)) {
                _source = Source::Backup;
                fallback = {.Kind = StartFallback::Backup,
                            .Loaded = {std::move(backup),
                                       SavegameFileReplacement{.Main = main, .NewMainFile = *backupFile.Bytes}}};
            }
        } catch (const LoadError& error) {
            Refuse(error);
            // Leaves before a new game is created or its id stored, and `_source` stays at `Main`.
            return {.Kind = StartFallback::Refused};
        }
    }
    if (fallback.Kind == StartFallback::NewGame) fallback.Loaded = NewGameInPlaceOf(main, backupFile);
    _playerPrefs.SetSavegameId(fallback.Loaded.Savegame->Id());
    return fallback;
}

std::shared_ptr<ISavegame> SavegameLoaderService::LoadByText(std::string_view text) {
    try {
        const auto savegame = LoadText(text);
        // Null means damaged text here, whereas the null returned below means that the text was
        // refused.
        return savegame ? savegame : CreateNew();
    } catch (const LoadError& error) {
        Refuse(error);
        return nullptr;
    }
}

std::shared_ptr<ISavegame> SavegameLoaderService::TryLoadByText(std::string_view text) {
    try {
        return LoadText(text);
    } catch (const LoadError& error) {
        Log(error);
        return nullptr;
    }
}

std::shared_ptr<ISavegame> SavegameLoaderService::CreateNew() {
    return _savegameFactory.CreateNew();
}

LoadedSavegame SavegameLoaderService::LoadOrRecover() {
    const files::FoundFile main = ReadFile(Filename);
    // A file can be there without bytes, as when it is too large. It then goes to `Recover` as
    // damaged, not down the path of a missing file.
    if (!main.IsThere()) return StartWithoutMainFile();
    auto savegame = main.Bytes ? LoadFileText(*main.Bytes) : nullptr;
    _source = Source::Main;
    return savegame ? LoadedSavegame{std::move(savegame)} : Recover(main);
}

LoadedSavegame SavegameLoaderService::StartWithoutMainFile() {
    const bool hasPlayedBefore = !_playerPrefs.SavegameId().value_or("").empty();
    if (hasPlayedBefore) Log(LoadError(LoadErrorReason::NoFile, "Could not find the savegame file."));
    // No replacement step goes out with this new game, so the backup is moved now, before any save
    // can overwrite it.
    _files.KeepAside(BackupFileName, ReadFile(BackupFileName));
    _source = Source::NewGame;
    return {CreateNew()};
}

LoadedSavegame SavegameLoaderService::Recover(const files::FoundFile& damaged) {
    // The backup is judged first: if it is one to leave alone, the error panel opens with nothing changed.
    const files::FoundFile backupFile = ReadFile(BackupFileName);
    auto backup = backupFile.Bytes ? LoadFileText(*backupFile.Bytes) : nullptr;
    if (!backup) return NewGameInPlaceOf(damaged, backupFile);
    _source = Source::Backup;
    // The main file is to get the backup's bytes as they were stored, not the migrated savegame.
    return {std::move(backup), SavegameFileReplacement{.Main = damaged, .NewMainFile = *backupFile.Bytes}};
}

LoadedSavegame SavegameLoaderService::NewGameInPlaceOf(const files::FoundFile& main, const files::FoundFile& backup) {
    _source = Source::NewGame;
    // The new game's first save writes the main file, as for a first start.
    return {CreateNew(),
            SavegameFileReplacement{.Main = main, .ReplacesBackup = true, .Backup = backup, .IsTold = true}};
}

files::FoundFile SavegameLoaderService::ReadFile(const std::string& name) {
    files::FoundFile file = _files.Find(name);
    if (file.Unreadable) {
        // A link is played as a damaged file: what it leads to may be another school, or another player's.
        const bool isLink = ErrorAs<files::FileIsALinkException>(file.Unreadable) != nullptr;
        Log(LoadError(LoadErrorReason::JsonParsing,
                      isLink ? fmt::format("The file {} is a link, which the game never reads through.", name)
                             : fmt::format("The file {} is too large to be a savegame.", name),
                      file.Unreadable));
    }
    return file;
}

std::shared_ptr<ISavegame> SavegameLoaderService::LoadFileText(std::string_view text) {
    if (!text.empty()) return LoadText(text);
    Log(LoadError(LoadErrorReason::EmptyJsonString, "The Json contained in the local file is empty."));
    return nullptr;
}

std::shared_ptr<ISavegame> SavegameLoaderService::LoadText(std::string_view text) {
    try {
        return _savegameFactory.Create(_migrationService.Migrate(SavegameFormat::FromStorable(text)));
    } catch (const LoadError& error) {
        // The rethrow keeps a text that must be left alone from passing for a damaged one, which
        // would be replaced.
        if (!error.IsBeyondRepair()) throw;
        Log(error);
        return nullptr;
    }
}

void SavegameLoaderService::Log(const LoadError& error) {
    const std::string reason = ToString(error.Reason());
    // The placeholders count from after the exception: `{0}` is the reason and `{1}` the text.
    _logger.Error("{0} {1}", MakeError<SavegameLoaderException>(reason), reason, error.Text());
}

void SavegameLoaderService::Refuse(const LoadError& error) {
    Log(error);
    _errorHandlerTrigger.OpenErrorPanel({error.Reason(), error.Text()});
}

}  // namespace homeroom
