#pragma once

#include <memory>

#include "platform/di/scope.h"
#include "platform/time/time.h"

namespace homeroom {

namespace files {
class FileStore;
}
class ISavegame;
class ISavegameLogger;
class ISaveFailureNotice;
class ISavegameStartGuard;

/// Keeps one copy of the savegame current. The scheduler calls all that are bound, in binding order.
class ISavegameSaver {
public:
    virtual ~ISavegameSaver() = default;

    virtual TimeSpan Interval() const = 0;
    /// The time until the first save.
    virtual TimeSpan DueTime() const { return Interval(); }
    /// Whether it takes only a savegame that a level is playing, so that one that cannot start never replaces it.
    virtual bool KeepsOnlyAPlayedSavegame() const { return false; }
    virtual void Save(const ISavegame& savegame) = 0;
};

struct FileSaverDeps {
    files::FileStore& _files;
    ISavegameLogger& _logger;
    ISaveFailureNotice& _failureNotice;
    ISavegameStartGuard& _startGuard;
};

/// Hands a snapshot of the savegame to the background writer.
class FileSaver : public ISavegameSaver, public IDisposable, private FileSaverDeps {
public:
    using Deps = FileSaverDeps;

    void Save(const ISavegame& savegame) override;
    /// Waits for the last write.
    void Dispose() override;

protected:
    /// Only the main file's saves tell whether the player's progress is kept.
    FileSaver(Deps deps, const char* fileName, bool isNoticed)
        : Deps(deps), _fileName(fileName), _isNoticed(isNoticed) {}

private:
    const char* _fileName;
    bool _isNoticed;
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

class LocalSaver final : public FileSaver {
public:
    explicit LocalSaver(Deps deps);

    TimeSpan Interval() const override { return TimeSpan::FromSeconds(10); }
    TimeSpan DueTime() const override { return Interval() / 2; }
};

class BackupSaver final : public FileSaver {
public:
    explicit BackupSaver(Deps deps);

    TimeSpan Interval() const override { return TimeSpan::FromSeconds(15); }
    bool KeepsOnlyAPlayedSavegame() const override { return true; }
};

}  // namespace homeroom
