#include "app/savegame/savegame_loader_service.h"

#include <fmt/core.h>

#include "app/preferences/player_prefs.h"
#include "app/savegame/load_error.h"
#include "app/savegame/migrations/migration_service.h"
#include "app/savegame/savegame.h"
#include "core/logging/logger.h"
#include "platform/files/file_store.h"

namespace homeroom {

using SavegameFormat::BackupFileName;
using SavegameFormat::Filename;

std::shared_ptr<ISavegame> SavegameLoaderService::LoadLocal() {
    try {
        auto savegame = LoadOrRecover();
        _playerPrefs.SetSavegameId(savegame->Id());
        return savegame;
    } catch (const LoadError& error) {
        Refuse(error);
    } catch (const files::FileException&) {
        Refuse(LoadError(LoadErrorReason::Unknown, "Error when reading the local file:", std::current_exception()));
    }
    return nullptr;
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
    const auto text = _files.Read(Filename);
    if (!text) return StartWithoutMainFile();
    const auto savegame = LoadFileText(*text);
    return savegame ? savegame : Recover(*text);
}

std::shared_ptr<ISavegame> SavegameLoaderService::StartWithoutMainFile() {
    const bool hasPlayedBefore = !_playerPrefs.SavegameId().value_or("").empty();
    if (hasPlayedBefore) Log(LoadError(LoadErrorReason::NoFile, "Could not find the savegame file."));
    if (const auto backupText = _files.Read(BackupFileName)) KeepAside(BackupFileName, *backupText);
    return CreateNew();
}

std::shared_ptr<ISavegame> SavegameLoaderService::Recover(const std::string& damagedText) {
    // The backup is judged first, so that nothing has been written if it turns out to be one to leave alone.
    const auto backupText = _files.Read(BackupFileName);
    const auto backup = backupText ? LoadFileText(*backupText) : nullptr;
    KeepAside(Filename, damagedText);
    if (backup) {
        _files.Write(Filename, *backupText);
        return backup;
    }
    if (backupText) KeepAside(BackupFileName, *backupText);
    return CreateNew();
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

void SavegameLoaderService::KeepAside(std::string_view fileName, const std::string& text) {
    const std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}_kept_{}.json", stem, number);
        const auto kept = _files.Read(name);
        if (!kept) return _files.Write(name, text);
        // Start-up loads twice, and may meet the same file both times.
        if (*kept == text) return;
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
