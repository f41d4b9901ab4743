/*
 * Moves the device's clock and restarts the game to check when a session begins, how play time and
 * days are counted, and what the save on quit records. Session starts are counted through a
 * subscription, while the other figures are read from the savegame objects.
 */
#include "app/savegame/meta_data_savegame.h"
#include "app/savegame/savegame_storage_model.h"
#include "app/scenes/scene_management_service.h"
#include "app/sessions/session_savegame.h"
#include "app/sessions/session_service.h"
#include "backend/identity/brenlox_id_storage.h"
#include "platform/device/device_info.h"
#include "support/play_test.h"
#include "ui/client_version/client_version_service.h"

namespace homeroom {
namespace {

class Sessions : public PlayTest {
protected:
    // The session of the start itself is counted too, so the count is 1 before any long absence.
    void StartAndCount() {
        StartLevel();
        Get<ISessionService>().OnSessionStart().Subscribe([this] { ++_sessions; }).AddTo(_subscriptions);
    }
    SessionSavegame& Saved() { return Get<SessionSavegame>(); }
    double MinimumAway() { return Get<SessionConfig>().MinInactiveTimeForNewSessionStartSeconds; }

    int _sessions = 0;
};

TEST_F(Sessions, OneBeginsAfterEnoughTimeAwayAndDaysAreCountedOnce) {
    StartAndCount();
    Wait(3.5);
    ExpectError("Provided timestamp lies in future");
    // Neither a second too little nor a clock set back by an hour may begin a session. The latter
    // logs the error announced above.
    for (const double seconds : {MinimumAway() - 1, -3600.0}) {
        Away(seconds);
    }
    EXPECT_EQ(_sessions, 1);

    Away(MinimumAway());
    EXPECT_EQ(_sessions, 2);
    // Play time is counted in whole seconds: the 3.5 seconds waited give 3, and the new session
    // starts again from 0.
    EXPECT_EQ(Saved().LastSessionTimeTicks, 3 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(Saved().SessionTimeCountedTicks, 0);
    EXPECT_EQ(Saved().UniqueDaysPlayed, 1);

    // Three days away add one day played, not three, because just the day of the return was
    // played. The 1.1 seconds after it add one second, so the overall time is 3 + 1 = 4.
    Away(3 * WholeDay);
    Wait(1.1);
    EXPECT_EQ(Saved().UniqueDaysPlayed, 2);
    EXPECT_EQ(Get<ISessionService>().OverallPlayTimeTicks(), 4 * TimeSpan::TicksPerSecond);
}

TEST_F(Sessions, AReloadedLevelBeginsNoneButAnotherSavegameDoes) {
    StartAndCount();
    Get<ISceneManagementService>().ReloadGameScene();
    UntilLevel();
    EXPECT_EQ(_sessions, 1);

    Get<SavegameStorageModel>().ResetLocal();
    EXPECT_EQ(Get<ISessionService>().OverallPlayTimeTicks(), 0);
    UntilLevel();
    EXPECT_EQ(_sessions, 2);
}

TEST_F(Sessions, TheSaveOnQuitHoldsTheEndAndTheSavegamesAge) {
    StartLevel();
    Away(90 * 60);
    Wait(1);
    // Taken directly before the restart, since the save on quit has to carry this very moment.
    const DateTime end = Get<Loop>().UtcNow();
    RestartLevel(10);

    EXPECT_EQ(Get<ISessionService>().LastSessionEndTimestampUtcTicks().Value(), end.Ticks());
    const auto& metaData = Get<MetaDataSavegame>();
    EXPECT_EQ(metaData.UpdatedAtUtc, end);
    // The absence counts towards the savegame's age; the tolerance of 0.1 minutes leaves six
    // seconds for the start and the wait.
    EXPECT_NEAR(TimeSpan::FromTicks(metaData.PlayTimeTicks).TotalMinutes(), 90, 0.1);
}

TEST_F(Sessions, TheClientInfoNamesPlatformBuildAndPlayer) {
    Options().Platform = device::RuntimePlatform::Android;
    StartLevel();
    // Without a stored player id the text ends in a space, and the id follows there after the next
    // start.
    EXPECT_THAT(Get<IClientVersionService>().CompleteInfoFormatted(),
                testing::MatchesRegex(R"([0-9.]+a[dr] \([0-9]+\) )"));

    Get<IBrenloxIdStorage>().Store("player-7");
    Restart();
    Until([this] { return Sees(") player-7"); });
}

}  // namespace
}  // namespace homeroom
