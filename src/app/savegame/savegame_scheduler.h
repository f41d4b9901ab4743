#pragma once

#include <memory>

#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IApplicationStateProvider;
class IDispatcher;
class ISavegame;
class ISavegameLogger;
class ISavegameSaver;
class ISavegameStartGuard;
class ISaveFailureNotice;
class Loop;

class ISavegameScheduler {
public:
    virtual ~ISavegameScheduler() = default;

    /// Fires before a full save, for last-moment values. A saver's own timer does not fire it.
    virtual rx::Observable<> OnBeforeSaving() const = 0;
    /// Fires before a save on a saver's own timer.
    virtual rx::Observable<> OnBeforeTimedSaving() const = 0;
    /// Fires when the application quits, ahead of `OnBeforeSaving`. Later listeners of the quit itself miss the save.
    virtual rx::Observable<> OnBeforeFinalSaving() const = 0;
    /// Saves with every saver, even while suspended.
    virtual void SaveAll() = 0;
    /// Stops the timed saves, and those on pause and quit.
    virtual void Suspend() = 0;
    /// Ends a suspension with a full save.
    virtual void Resume() = 0;
    virtual void ResumeWithoutSaving() = 0;
};

class ISavegameReplacerService {
public:
    virtual ~ISavegameReplacerService() = default;

    /// Saves this savegame at once and from now on, but not as the backup, which takes the one played until now; with
    /// null, nothing is saved any more. Files still to be replaced are replaced first, and waited for. The game plays
    /// on with the old one until the savegame scenes are reloaded, which start this one from memory if the main file
    /// has not taken it.
    virtual void ReplaceSavegame(std::shared_ptr<ISavegame> savegame) = 0;
};

struct SavegameSchedulerDeps {
    di::All<ISavegameSaver> _savers;
    IApplicationStateProvider& _applicationState;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
    Loop& _loop;
    ISavegameLogger& _logger;
    ISavegameStartGuard& _startGuard;
    /// Told when saving is suspended and resumes, so that it never says that the game keeps trying meanwhile.
    ISaveFailureNotice& _failureNotice;
};

/// Runs each saver on its own timer, and all of them on pause and quit. The backup waits while no level plays the
/// savegame: one whose level cannot start must not replace the copy to fall back on. Nothing is saved while the start
/// guard forbids it: a savegame whose start failed, or a fallback before the files it replaces are kept aside, which
/// each save round asks the guard to do.
class SavegameScheduler final : public ISavegameScheduler,
                                public ISavegameReplacerService,
                                private SavegameSchedulerDeps {
public:
    using Deps = SavegameSchedulerDeps;
    SavegameScheduler(Deps deps, std::shared_ptr<ISavegame> savegame);

    rx::Observable<> OnBeforeSaving() const override { return _onBeforeSaving; }
    rx::Observable<> OnBeforeTimedSaving() const override { return _onBeforeTimedSaving; }
    rx::Observable<> OnBeforeFinalSaving() const override { return _onBeforeFinalSaving; }
    void SaveAll() override;
    void Suspend() override;
    void Resume() override;
    void ResumeWithoutSaving() override;
    void ReplaceSavegame(std::shared_ptr<ISavegame> savegame) override;

private:
    bool CanSave() const { return _savegame && _isEnabled; }
    bool IsPlayed() const;
    void Save(ISavegameSaver& saver);

    std::shared_ptr<ISavegame> _savegame;
    // A subscriber that throws must not cost the player the save.
    rx::Subject<> _onBeforeSaving = rx::Subject<>::Isolating();
    rx::Subject<> _onBeforeTimedSaving = rx::Subject<>::Isolating();
    rx::Subject<> _onBeforeFinalSaving = rx::Subject<>::Isolating();
    bool _isEnabled = true;
    bool _isReplaced = false;
};

}  // namespace homeroom
