#pragma once

#include <memory>

#include "app/savegame/savegame_storage_model.h"
#include "platform/json/fields.h"
#include "platform/rx/property.h"

namespace homeroom {

class IAnalyticsBus;
class IDispatcher;
class IUtcTimeService;
struct SessionSavegame;

struct SessionConfig {
    int MinInactiveTimeForNewSessionStartSeconds = 0;
    int SessionTimerRefreshIntervalSeconds = 0;
    JSON_FIELDS(MinInactiveTimeForNewSessionStartSeconds, SessionTimerRefreshIntervalSeconds);

    void Validate() const {
        json::Require(SessionTimerRefreshIntervalSeconds > 0, "SessionTimerRefreshIntervalSeconds must be positive");
    }
};

/// A session is a stretch of play that follows a long enough time away.
class ISessionService {
public:
    virtual ~ISessionService() = default;

    virtual rx::ReadOnlyProperty<int64_t> LastSessionEndTimestampUtcTicks() const = 0;
    /// 0 while there is no savegame.
    virtual int64_t OverallPlayTimeTicks() const = 0;
    /// A late subscriber hears the last start at once.
    virtual rx::Observable<> OnSessionStart() const = 0;

    virtual void SetSavegame(std::shared_ptr<ISavegame> savegame) = 0;
    /// Called at every level start. Only the first one with a savegame, or with a savegame in place of one whose level
    /// never started, may start a session.
    virtual void OnGameSceneStartEvent() = 0;
};

struct SessionServiceDeps {
    const SessionConfig& _config;
    IUtcTimeService& _timeService;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
    IAnalyticsBus& _analyticsBus;
};

class SessionService final : public ISessionService,
                             public IDebugSavegameResetListener,
                             public IInitializable,
                             private SessionServiceDeps {
public:
    using Deps = SessionServiceDeps;
    explicit SessionService(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::ReadOnlyProperty<int64_t> LastSessionEndTimestampUtcTicks() const override { return _lastSessionEndTicks; }
    int64_t OverallPlayTimeTicks() const override;
    rx::Observable<> OnSessionStart() const override { return _onSessionStart; }
    void SetSavegame(std::shared_ptr<ISavegame> savegame) override;
    void OnGameSceneStartEvent() override;
    void OnDebugSavegameLoaded() override;

private:
    SessionSavegame& Record() const;
    DateTime LastSessionEnd() const;
    void PrepareSessionStart();
    void RestartPlayTimeCounter();
    void StartNewSession();
    void SetSessionEndTimestampToNow();

    rx::ReplaySubject<> _onSessionStart{1};
    rx::Property<int64_t> _lastSessionEndTicks;
    std::shared_ptr<ISavegame> _savegame;
    bool _awaitsFirstLevel = false;
    rx::SerialDisposable _playTimeCounter;
};

}  // namespace homeroom
