#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"
#include "platform/files/file_store.h"

namespace homeroom {

class IMVPLogger;
class IPlayerPrefs;
class ISavegame;
class ISavegameFactory;
class ISavegameLoadingErrorHandlerTrigger;
class LoadError;
class MigrationService;

/// What takes the place of a savegame whose level cannot start. With `Refused`, the error panel has been opened.
enum class StartFallback { None, Refused, Backup, NewGame };

/// The one way to a savegame. Every load error is logged; one that a later build may overcome opens the error panel.
class ISavegameLoaderService {
public:
    virtual ~ISavegameLoaderService() = default;

    /// The main file; the backup if that is damaged; else a new savegame. Null if the error panel was opened. After
    /// `FallBack`, the fallback that it chose, once. What it hands out replaces the damaged file only after
    /// `KeepAsideReplaced`.
    virtual std::shared_ptr<ISavegame> LoadLocal() = 0;
    /// The savegame that `LoadLocal` handed out last cannot start. From the main file, the backup is next, unless it
    /// does not load or holds the same bytes; then, or from the backup, a new game; from a new game, nothing. It only
    /// reads: the files are replaced by `KeepAsideReplaced`, once the fallback has started. A backup that a later
    /// build may load is refused and left as it is. Throws `FileException`.
    virtual StartFallback FallBack() = 0;
    /// Keeps aside the files that the savegame in play replaces, and puts it in their place, if that is still to do.
    /// Throws `FileException`, with what is done so far not done again. Answers the kept names of a school that a
    /// new game replaces, for the player to be told.
    virtual std::vector<std::string> KeepAsideReplaced() = 0;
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
    StartFallback FallBack() override;
    std::vector<std::string> KeepAsideReplaced() override;
    std::shared_ptr<ISavegame> LoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> TryLoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> CreateNew() override;

private:
    /// What `LoadLocal` handed out last.
    enum class Source { None, Main, Backup, NewGame };

    /// The steps that put a savegame in the place of the files it replaces; each is dropped once done.
    struct Replacement {
        std::optional<files::FoundFile> Main;
        std::optional<files::FoundFile> Backup;
        bool RemovesBackup = false;
        std::optional<std::string> NewMainFile;
        /// Whether the kept names are for the player: a new game takes the place of a school that could not start.
        bool IsTold = false;
        std::vector<std::string> Kept;
    };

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

    Source _source = Source::None;
    /// The savegame that the next `LoadLocal` hands out in place of the files.
    std::shared_ptr<ISavegame> _fallback;
    std::optional<Replacement> _replacement;
};

}  // namespace homeroom
