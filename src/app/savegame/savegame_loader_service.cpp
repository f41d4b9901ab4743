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

std::shared_ptr<ISavegame> SavegameLoaderService::LoadLocal() {
    if (_fallback) {
        _playerPrefs.SetSavegameId(_fallback->Id());
        return std::exchange(_fallback, nullptr);
    }
    _replacement.reset();
    try {
        auto savegame = LoadOrRecover();
        _playerPrefs.SetSavegameId(savegame->Id());
        return savegame;
    } catch (const LoadError& error) {
        Refuse(error);
    } catch (const files::FileException&) {
        Refuse(LoadError(LoadErrorReason::Unknown, "Error when reading the local file:", std::current_exception()));
    }
    _source = Source::None;
    return nullptr;
}

StartFallback SavegameLoaderService::FallBack() {
    _replacement.reset();
    if (_source == Source::None || _source == Source::NewGame) return StartFallback::None;
    const files::FoundFile main = ReadFile(Filename);
    const files::FoundFile backupFile = ReadFile(BackupFileName);
    // A backup with the main file's bytes is the one that could not start; the log has its faults already.
    const bool isOther = backupFile.IsThere() && (!main.Bytes || backupFile.Bytes != main.Bytes);
    if (_source == Source::Main && isOther && backupFile.Bytes) {
        try {
            _fallback = LoadFileText(*backupFile.Bytes);
        } catch (const LoadError& error) {
            Refuse(error);
            return StartFallback::Refused;
        }
        if (_fallback) {
            _source = Source::Backup;
            _replacement = SavegameFileReplacement{.Main = main, .NewMainFile = *backupFile.Bytes};
            return StartFallback::Backup;
        }
    }
    _fallback = NewGameInPlaceOf(main, backupFile);
    return StartFallback::NewGame;
}

std::optional<SavegameFileReplacement> SavegameLoaderService::TakeFileReplacement() {
    return std::exchange(_replacement, std::nullopt);
}

std::shared_ptr<ISavegame> SavegameLoaderService::LoadByText(std::string_view text) {
    try {
        const auto savegame = LoadText(text);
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

std::shared_ptr<ISavegame> SavegameLoaderService::LoadOrRecover() {
    const files::FoundFile main = ReadFile(Filename);
    if (!main.IsThere()) return StartWithoutMainFile();
    const auto savegame = main.Bytes ? LoadFileText(*main.Bytes) : nullptr;
    _source = Source::Main;
    return savegame ? savegame : Recover(main);
}

std::shared_ptr<ISavegame> SavegameLoaderService::StartWithoutMainFile() {
    const bool hasPlayedBefore = !_playerPrefs.SavegameId().value_or("").empty();
    if (hasPlayedBefore) Log(LoadError(LoadErrorReason::NoFile, "Could not find the savegame file."));
    _files.KeepAside(BackupFileName, ReadFile(BackupFileName));
    _source = Source::NewGame;
    return CreateNew();
}

std::shared_ptr<ISavegame> SavegameLoaderService::Recover(const files::FoundFile& damaged) {
    // The backup is judged first: if it is one to leave alone, the error panel opens with nothing changed.
    const files::FoundFile backupFile = ReadFile(BackupFileName);
    auto backup = backupFile.Bytes ? LoadFileText(*backupFile.Bytes) : nullptr;
    if (!backup) return NewGameInPlaceOf(damaged, backupFile);
    _source = Source::Backup;
    _replacement = SavegameFileReplacement{.Main = damaged, .NewMainFile = *backupFile.Bytes};
    return backup;
}

std::shared_ptr<ISavegame> SavegameLoaderService::NewGameInPlaceOf(const files::FoundFile& main,
                                                                   const files::FoundFile& backup) {
    auto savegame = CreateNew();
    _source = Source::NewGame;
    _replacement = SavegameFileReplacement{.Main = main,
                                           .ReplacesBackup = true,
                                           .Backup = backup,
                                           .NewMainFile = SavegameFormat::ToStorable(*savegame),
                                           .IsTold = true};
    return savegame;
}

files::FoundFile SavegameLoaderService::ReadFile(const std::string& name) {
    files::FoundFile file = _files.Find(name);
    if (file.TooLarge) {
        Log(LoadError(LoadErrorReason::JsonParsing, fmt::format("The file {} is too large to be a savegame.", name),
                      file.TooLarge));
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
        if (!error.IsBeyondRepair()) throw;
        Log(error);
        return nullptr;
    }
}

void SavegameLoaderService::Log(const LoadError& error) {
    const std::string reason = ToString(error.Reason());
    _logger.Error("{0} {1}", MakeError<SavegameLoaderException>(reason), reason, error.Text());
}

void SavegameLoaderService::Refuse(const LoadError& error) {
    Log(error);
    _errorHandlerTrigger.OpenErrorPanel({error.Reason(), error.Text()});
}

}  // namespace homeroom
