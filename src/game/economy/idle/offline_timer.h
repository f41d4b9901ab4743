#pragma once

#include <cstdint>

#include "platform/di/scope.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IDispatcher;
class IIdleSavegamePersistence;
class ISavegameScheduler;
class IUtcTimeService;

/// A time in which the player was not in the current school.
struct Absence {
    DateTime Start;
    int64_t Seconds = 0;
};

class IOfflineTimer {
public:
    virtual ~IOfflineTimer() = default;

    /// One at the start of the level, and one on every return from the background. The latest is replayed.
    virtual rx::Observable<Absence> OnLatestOfflineTime() const = 0;
    /// Notes that the player is here now. Does nothing in the background, where an absence is running.
    virtual void Stamp() = 0;
};

struct OfflineTimerDeps {
    IIdleSavegamePersistence& _persistence;
    IDisposer& _disposer;
    ISavegameScheduler& _savegameScheduler;
    IDispatcher& _dispatcher;
    IUtcTimeService& _timeService;
};

/// Keeps the stamp at the last moment of play, in memory and in every save, and measures absences from it.
class OfflineTimer final : public IOfflineTimer, public IInitializable, private OfflineTimerDeps {
public:
    using Deps = OfflineTimerDeps;
    explicit OfflineTimer(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<Absence> OnLatestOfflineTime() const override { return _offlineTime; }
    void Stamp() override;

private:
    void OnLeft();
    void OnReturned();
    Absence CalculateOfflineTime() const;

    rx::ReplaySubject<Absence> _offlineTime{1};
    bool _isAway = true;
};

}  // namespace homeroom
