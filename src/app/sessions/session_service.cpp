#include "app/sessions/session_service.h"

#include <limits>
#include <utility>

#include "app/analytics/analytics_bus.h"
#include "app/savegame/savegame.h"
#include "app/sessions/session_savegame.h"
#include "app/time/time_service.h"
#include "backend/event_hub/payloads.h"
#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"

namespace homeroom {

void SessionService::Initialize() {
    _playTimeCounter.AddTo(_disposer);

    // Subscribed before any save scheduler is, so the file written on pause and quit holds the new end time.
    _dispatcher.OnApplicationPauseEnter().Subscribe([this] { SetSessionEndTimestampToNow(); }).AddTo(_disposer);
    _dispatcher.OnApplicationPauseLeave().Subscribe([this] { PrepareSessionStart(); }).AddTo(_disposer);
    _dispatcher.OnApplicationQuit().Subscribe([this] { SetSessionEndTimestampToNow(); }).AddTo(_disposer);
    OnDisposal(_disposer, [this] { SetSessionEndTimestampToNow(); });
}

int64_t SessionService::OverallPlayTimeTicks() const {
    return _savegame ? Record().OverallPlayTimeTicks : 0;
}

void SessionService::SetSavegame(std::shared_ptr<ISavegame> savegame) {
    // The same savegame loaded again (a restart after a level that failed later) goes on with its session. One whose
    // level never started leaves its session to what takes its place: a fallback from its backup has its id too.
    _awaitsFirstLevel = _awaitsFirstLevel || !_savegame || _savegame->Id() != savegame->Id();
    _savegame = std::move(savegame);
    _lastSessionEndTicks.SetValue(Record().SessionEndTimestampTicks);
}

void SessionService::OnGameSceneStartEvent() {
    if (std::exchange(_awaitsFirstLevel, false)) PrepareSessionStart();
}

void SessionService::OnDebugSavegameLoaded() {
    _playTimeCounter.Clear();
    _savegame.reset();
}

SessionSavegame& SessionService::Record() const {
    return _savegame->Record<SessionSavegame>();
}

DateTime SessionService::LastSessionEnd() const {
    return DateTime::FromTicks(Record().SessionEndTimestampTicks, DateTimeKind::Utc);
}

void SessionService::PrepareSessionStart() {
    if (!_savegame) return;

    const TimeSpan inactiveTime = std::max(TimeSpan::Zero(), _timeService.Now() - LastSessionEnd());
    RestartPlayTimeCounter();
    if (inactiveTime.TotalSeconds() >= _config.MinInactiveTimeForNewSessionStartSeconds) StartNewSession();
}

void SessionService::RestartPlayTimeCounter() {
    const auto period = TimeSpan::FromSeconds(_config.SessionTimerRefreshIntervalSeconds);
    // A count at the limit stays there rather than turn negative.
    const auto count = [ticks = period.Ticks()](int64_t& total) {
        constexpr int64_t Limit = std::numeric_limits<int64_t>::max();
        total = total > Limit - ticks ? Limit : total + ticks;
    };
    _playTimeCounter.Set(rx::Interval(period).Subscribe([this, count] {
        count(Record().SessionTimeCountedTicks);
        count(Record().OverallPlayTimeTicks);
    }));
}

void SessionService::StartNewSession() {
    const DateTime now = _timeService.Now();
    Record().SessionStartTimestampTicks = now.Ticks();
    Record().LastSessionTimeTicks = std::exchange(Record().SessionTimeCountedTicks, 0);
    _onSessionStart.OnNext();
    _analyticsBus.Publish(SessionStartPayload());
    if (now.Date() > LastSessionEnd().Date()) ++Record().UniqueDaysPlayed;
}

void SessionService::SetSessionEndTimestampToNow() {
    if (!_savegame) return;

    Record().SessionEndTimestampTicks = _timeService.Now().Ticks();
    _lastSessionEndTicks.SetValue(Record().SessionEndTimestampTicks);
}

}  // namespace homeroom
