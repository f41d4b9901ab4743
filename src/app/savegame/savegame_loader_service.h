#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/errors.h"

namespace homeroom {

namespace files {
class FileStore;
struct FoundFile;
}  // namespace files
class IMVPLogger;
class IPlayerPrefs;
class ISavegame;
class ISavegameFactory;
class ISavegameLoadingErrorHandlerTrigger;
class LoadError;
class MigrationService;

/// What takes the place of a main file whose level cannot start.
enum class StartFallback { None, Backup, NewGame };

/// The one way to a savegame. Every load error is logged; one that a later build may overcome opens the error panel.
class ISavegameLoaderService {
public:
    virtual ~ISavegameLoaderService() = default;

    /// The main file; the backup if that is damaged; else a new savegame. Null if the error panel was opened.
    virtual std::shared_ptr<ISavegame> LoadLocal() = 0;
    /// The main file loads, but its level cannot start: it is kept aside and the backup takes its place, unless the
    /// backup does not load or is the same, and then both are kept aside and a new game is written. Without a main
    /// file nothing changes.
    virtual StartFallback KeepAsideUnstartable() = 0;
    /// A new savegame if the text is damaged. Null if the error panel was opened.
    virtual std::shared_ptr<ISavegame> LoadByText(std::string_view text) = 0;
    /// Null unless the text really loaded. It never opens the error panel: the running game goes on.
    virtual std::shared_ptr<ISavegame> TryLoadByText(std::string_view text) = 0;
    virtual std::shared_ptr<ISavegame> CreateNew() = 0;
};

/// Stands for a load error in the log. Its message is the reason's name.
struct SavegameLoaderException : Exception {
    using Exception::Exception;
};

struct SavegameLoaderServiceDeps {
    files::FileStore& _files;
    const MigrationService& _migrationService;
    ISavegameFactory& _savegameFactory;
    IPlayerPrefs& _playerPrefs;
    IMVPLogger& _logger;
    ISavegameLoadingErrorHandlerTrigger& _errorHandlerTrigger;
};

class SavegameLoaderService final : public ISavegameLoaderService, private SavegameLoaderServiceDeps {
public:
    using Deps = SavegameLoaderServiceDeps;
    explicit SavegameLoaderService(Deps deps) : Deps(deps) {}

    std::shared_ptr<ISavegame> LoadLocal() override;
    StartFallback KeepAsideUnstartable() override;
    std::shared_ptr<ISavegame> LoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> TryLoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> CreateNew() override;

private:
    std::shared_ptr<ISavegame> LoadOrRecover();
    std::shared_ptr<ISavegame> StartWithoutMainFile();
    std::shared_ptr<ISavegame> Recover(const files::FoundFile& damaged);
    /// A file that is too large to read counts as damaged.
    files::FoundFile ReadFile(const std::string& name);
    /// These two answer null for a damaged text, and throw the `LoadError` of one that must be left alone.
    std::shared_ptr<ISavegame> LoadFileText(std::string_view text);
    std::shared_ptr<ISavegame> LoadText(std::string_view text);
    void Log(const LoadError& error);
    void Refuse(const LoadError& error);
};

}  // namespace homeroom
