#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/savegame/savegame_file_replacement.h"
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

/// A savegame as the loader hands it out, with the step that puts it in the place of the player's files once its level
/// has started: none for a savegame that its own files hold.
struct LoadedSavegame {
    /// Null if the error panel was opened.
    std::shared_ptr<ISavegame> Savegame;
    std::optional<SavegameFileReplacement> Replacement;
};

/// What takes the place of a savegame whose level cannot start. With `Refused`, the error panel has been opened.
enum class StartFallback { None, Refused, Backup, NewGame };

struct Fallback {
    StartFallback Kind = StartFallback::None;
    /// Set for `Backup` and `NewGame`.
    LoadedSavegame Loaded;
};

/// The one way to a savegame, and the owner of the chain that a local savegame falls back along: the main file, the
/// backup, a new game. Every load error is logged; one that a later build may overcome opens the error panel.
class ISavegameLoaderService {
public:
    virtual ~ISavegameLoaderService() = default;

    /// The main file; the backup if that is damaged; else a new savegame. Only a missing main file has its backup
    /// kept aside here: what takes the place of a damaged file comes with its replacement.
    virtual LoadedSavegame LoadLocal() = 0;
    /// The savegame that `LoadLocal` or `FallBack` answered last cannot start. From the main file, the backup is next,
    /// unless it does not load or holds the same bytes; then, or from the backup, a new game; from a new game, nothing.
    /// It only reads the files. A backup that a later build may load is refused and left as it is. Throws
    /// `FileException`.
    virtual Fallback FallBack() = 0;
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

    LoadedSavegame LoadLocal() override;
    Fallback FallBack() override;
    std::shared_ptr<ISavegame> LoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> TryLoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> CreateNew() override;

private:
    /// Where in the chain the savegame that `LoadLocal` or `FallBack` answered last stands.
    enum class Source { None, Main, Backup, NewGame };

    LoadedSavegame LoadOrRecover();
    LoadedSavegame StartWithoutMainFile();
    LoadedSavegame Recover(const files::FoundFile& damaged);
    /// A new game in the place of both files, which the player is told of.
    LoadedSavegame NewGameInPlaceOf(const files::FoundFile& main, const files::FoundFile& backup);
    /// A file that is too large to read counts as damaged.
    files::FoundFile ReadFile(const std::string& name);
    /// These two answer null for a damaged text, and throw the `LoadError` of one that must be left alone.
    std::shared_ptr<ISavegame> LoadFileText(std::string_view text);
    std::shared_ptr<ISavegame> LoadText(std::string_view text);
    void Log(const LoadError& error);
    void Refuse(const LoadError& error);

    Source _source = Source::None;
};

}  // namespace homeroom
