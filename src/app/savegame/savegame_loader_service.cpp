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
            _replacement = Replacement{.Main = main, .NewMainFile = backupFile.Bytes};
            return StartFallback::Backup;
        }
    }
    _fallback = CreateNew();
    _source = Source::NewGame;
    _replacement = Replacement{.Main = main,
                               .Backup = isOther ? std::optional(backupFile) : std::nullopt,
                               .RemovesBackup = true,
                               .NewMainFile = SavegameFormat::ToStorable(*_fallback),
                               .IsTold = true};
    return StartFallback::NewGame;
}

std::vector<std::string> SavegameLoaderService::KeepAsideReplaced() {
    if (!_replacement) return {};
    Replacement& replacement = *_replacement;
    if (replacement.Main) {
        const std::string kept = _files.KeepAside(Filename, *replacement.Main);
        if (!kept.empty()) replacement.Kept.push_back(kept);
        replacement.Main.reset();
    }
    if (replacement.Backup) {
        const std::string kept = _files.KeepAside(BackupFileName, *replacement.Backup);
        if (!kept.empty()) replacement.Kept.push_back(kept);
        replacement.Backup.reset();
    }
    if (std::exchange(replacement.RemovesBackup, false)) _files.Remove(BackupFileName);
    if (replacement.NewMainFile) {
        _files.Write(Filename, *replacement.NewMainFile);
        replacement.NewMainFile.reset();
    }
    const std::vector<std::string> told = replacement.IsTold ? replacement.Kept : std::vector<std::string>();
    _replacement.reset();
    return told;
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
    // The backup is judged first, so that nothing has been written if it turns out to be one to leave alone.
    const files::FoundFile backupFile = ReadFile(BackupFileName);
    auto backup = backupFile.Bytes ? LoadFileText(*backupFile.Bytes) : nullptr;
    _source = backup ? Source::Backup : Source::NewGame;
    _replacement = backup ? Replacement{.Main = damaged, .NewMainFile = backupFile.Bytes}
                          : Replacement{.Main = damaged, .Backup = backupFile};
    // A folder that takes no writes keeps the damaged file as it is, and the game tries again as it saves.
    try {
        KeepAsideReplaced();
    } catch (const files::FileException&) {
        _logger.Error("The damaged savegame cannot be kept aside yet, so nothing is saved until it can be",
                      std::current_exception());
    }
    return backup ? backup : CreateNew();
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
