#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/savegame/savegame_loader_service.h"
#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IApplicationStateProvider;
class ISaveFailureNotice;
class ISavegameLoadingErrorHandlerTrigger;
class ISavegameLogger;
class ISceneManagementService;
class ITextBannerService;
struct StartFailure;

/// Falls back from a savegame whose level cannot start, as from a damaged file: to its backup, else to a new game.
/// The loader owns that chain and says what comes next; the guard owns the stage of the savegame in play: whether its
/// level has started, whether it may be saved, and the step that puts it in the place of the player's files, which it
/// runs on the writer's thread only once that level has started, and again while it fails. A new game that cannot
/// start either ends at the error panel with the files as they were.
class ISavegameStartGuard {
public:
    virtual ~ISavegameStartGuard() = default;

    /// The loader's scene starts a savegame: the fallback that a failed start chose, else what the loader finds in the
    /// player's files, with what it replaces. Until its level has started, a failure falls back. Null if the error
    /// panel was opened.
    virtual std::shared_ptr<ISavegame> Start() = 0;
    /// The running savegame is being replaced by this one; if it cannot start, `OnReplacementRefused` says so. Until a
    /// write of it into the main file has come through, the reload starts it from memory, with the step of the one
    /// before it that is still to run, and a failure of that start plays the files again.
    virtual void NoteReplacement(std::shared_ptr<ISavegame> savegame) = 0;
    /// Names a write of this savegame into the main file, for `OnWritten`, while the savegame is there: another one
    /// made later where it was is never taken for it. 0 for a write that nothing waits for.
    virtual uint64_t NameWrite(const ISavegame& savegame) const = 0;
    /// The write that `NameWrite` named has come through.
    virtual void OnWritten(uint64_t write) = 0;
    /// Fires when a replacement cannot start, before its fallback is played: true if that is the savegame from before
    /// it, false if not (a new game, or none).
    virtual rx::Observable<bool> OnReplacementRefused() const = 0;
    /// Whether a savegame may be written now: not one whose start has failed, nor one that replaces the player's files
    /// until `ReplaceFiles` has done so. It only answers.
    virtual bool MaySave() const = 0;
    /// Puts the savegame in play in the place of the files that it replaces, in the background, if its level has
    /// started and that is neither done nor under way. Each save round asks for it, until it has been done.
    virtual void ReplaceFiles() = 0;
    /// As `ReplaceFiles`, and waits for it, so that the last save of a savegame that leaves, or the first of one that
    /// takes its place, may follow it.
    virtual void ReplaceFilesBeforeLeaving() = 0;
};

struct SavegameStartGuardDeps {
    ISceneManagementService& _sceneManagementService;
    ISavegameLoaderService& _loaderService;
    IApplicationStateProvider& _applicationState;
    ISavegameLoadingErrorHandlerTrigger& _errorHandlerTrigger;
    ITextBannerService& _textBannerService;
    ISaveFailureNotice& _failureNotice;
    ISavegameLogger& _logger;
    files::FileStore& _files;
    IDisposer& _disposer;
};

class SavegameStartGuard final : public ISavegameStartGuard,
                                 public IInitializable,
                                 public IDisposable,
                                 private SavegameStartGuardDeps {
public:
    using Deps = SavegameStartGuardDeps;
    explicit SavegameStartGuard(Deps deps) : Deps(deps) {}

    void Initialize() override;
    /// Waits for a replacement under way.
    void Dispose() override;
    std::shared_ptr<ISavegame> Start() override;
    void NoteReplacement(std::shared_ptr<ISavegame> savegame) override;
    uint64_t NameWrite(const ISavegame& savegame) const override;
    void OnWritten(uint64_t write) override;
    rx::Observable<bool> OnReplacementRefused() const override { return _onReplacementRefused; }
    bool MaySave() const override { return _stage == Stage::Starting || _stage == Stage::Playing; }
    void ReplaceFiles() override;
    void ReplaceFilesBeforeLeaving() override;

private:
    enum class Stage {
        /// Loaded from its own files, before its level has started: a failure falls back, and it may be saved.
        Starting,
        /// It is to replace the player's files, and its level has not started: a failure falls back further.
        StartingInstead,
        /// Its start, or its fallback's, has failed, and no level has started since.
        Failed,
        /// Its level has started, and its files are still to be replaced by `_replacement`.
        Replacing,
        /// Its level has started from its own files, or they have been replaced: a failure starts over from them.
        Playing,
    };

    void OnStartFailed(const StartFailure& failure);
    void OnLevelStarted();
    void Restart();
    void Stop(const Error& error);
    /// A replacement played from memory cannot start: the files still hold the savegame from before it.
    void FallBackToFiles(const Error& error);
    void OnReplaced(const std::vector<std::string>& told, int start);
    void OnReplacementFailed(const Error& error, int start);

    Stage _stage = Stage::Starting;
    /// What a failed start falls back to, for the restart to start.
    std::optional<LoadedSavegame> _fallback;
    std::optional<SavegameFileReplacement> _replacement;
    /// The names under which the replacement has kept files so far, over its tries.
    std::shared_ptr<std::vector<std::string>> _kept;
    /// Read by the handlers of the replacement's step, which may report after this guard has ended.
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
    bool _isReplacementUnderWay = false;
    bool _isReplacementFailing = false;
    /// Counts the starts, so that a replacement that ends after another start has begun is told of, and no more.
    int _start = 0;
    bool _isReplacementNoted = false;
    /// The savegame that replaces the one in play, until a write of it into the main file has come through.
    std::shared_ptr<ISavegame> _replacing;
    /// Counts the replacements noted, so that a write names the one that it is of.
    uint64_t _replacingNumber = 0;
    /// The savegame being started is such a replacement, which the files did not hold.
    bool _isPlayedFromMemory = false;
    rx::Subject<bool> _onReplacementRefused;
};

}  // namespace homeroom
