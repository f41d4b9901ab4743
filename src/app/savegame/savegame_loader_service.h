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

/// What takes the place of a savegame whose level cannot start. With `Refused`, the error panel has been opened.
enum class StartFallback { None, Refused, Backup, NewGame };

/// The one way to a savegame. Every load error is logged; one that a later build may overcome opens the error panel.
class ISavegameLoaderService {
public:
    virtual ~ISavegameLoaderService() = default;

    /// The main file; the backup if that is damaged; else a new savegame. Null if the error panel was opened. After
    /// `FallBack`, the fallback that it chose, once. Only a missing main file has its backup kept aside here: what it
    /// hands out in the place of a damaged file replaces it by `TakeFileReplacement`.
    virtual std::shared_ptr<ISavegame> LoadLocal() = 0;
    /// The savegame that `LoadLocal` handed out last cannot start. From the main file, the backup is next, unless it
    /// does not load or holds the same bytes; then, or from the backup, a new game; from a new game, nothing. It only
    /// reads. A backup that a later build may load is refused and left as it is. Throws `FileException`.
    virtual StartFallback FallBack() = 0;
    /// The step that puts what `LoadLocal` handed out last in the place of the files, once its level has started;
    /// nothing for a savegame that its own files hold. Each is handed out once.
    virtual std::optional<SavegameFileReplacement> TakeFileReplacement() = 0;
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
    std::optional<SavegameFileReplacement> TakeFileReplacement() override;
    std::shared_ptr<ISavegame> LoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> TryLoadByText(std::string_view text) override;
    std::shared_ptr<ISavegame> CreateNew() override;

private:
    /// What `LoadLocal` handed out last.
    enum class Source { None, Main, Backup, NewGame };

    std::shared_ptr<ISavegame> LoadOrRecover();
    std::shared_ptr<ISavegame> StartWithoutMainFile();
    std::shared_ptr<ISavegame> Recover(const files::FoundFile& damaged);
    /// A new game in the place of both files, which the player is told of.
    std::shared_ptr<ISavegame> NewGameInPlaceOf(const files::FoundFile& main, const files::FoundFile& backup);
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
    std::optional<SavegameFileReplacement> _replacement;
};

}  // namespace homeroom
