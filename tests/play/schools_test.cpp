#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "game/school_day/prestige/prestige_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "support/play_test.h"

namespace homeroom {
namespace {

using namespace SchoolGlossary;
using testing::ElementsAre;

class Schools : public PlayTest {
protected:
    void SetUp() override { StartLevel(); }

    void SetReputation(double reputation) { Get<IReputationModel>().ChangeReputation(reputation); }
    double Reputation() { return Get<IReputationModel>().Reputation().Value(); }
    int PrestigeGoal() { return Get<IPrestigeModel>().ReputationRequiredToPrestige(FirstSchool); }

    void TapAndReload(std::string_view name) {
        TapWhenReady(name);
        Until([this] { return Get<host::SceneLoader>().IsBusy(); });
        UntilLevel();
    }

    void Prestige() {
        SetReputation(PrestigeGoal());
        TapWhenReady("schoolsButton");
        TapWhenReady("prestigeButton");
        TapAndReload("confirmButton");
    }
};

TEST_F(Schools, TheClockNamesThePeriodAndOpensTheTimetable) {
    Until([this] { return Sees("A new day!"); });
    Until([this] { return Sees("1st lesson"); });
    EXPECT_EQ(Report().Time, "09:45");

    Tap("scheduleButton");
    Until("closeButton");
    EXPECT_THAT(Report().Panels, ElementsAre("SchedulePanelView"));
    EXPECT_TRUE(Sees("Lunch"));
}

TEST_F(Schools, TheSecondSchoolOpensToAGoodReputationAndKeepsItsOwn) {
    const int goal = Get<SchoolCollectionConfig>().SchoolById(SecondSchool).UnlockReputation;
    SetReputation(goal - 0.1);
    TapWhenReady("schoolsButton");
    Until("prestigeButton");
    Tap("goToSchoolButton");
    Until([this] { return Sees("You need more reputation."); });

    SetReputation(goal);
    TapAndReload("goToSchoolButton");
    EXPECT_EQ(Get<SchoolConfig>().SchoolId, SecondSchool);
    EXPECT_EQ(Reputation(), 0);

    Restart();
    UntilLevel();
    EXPECT_EQ(Get<SchoolConfig>().SchoolId, SecondSchool);
    TapWhenReady("schoolsButton");
    TapAndReload("goToSchoolButton");
    EXPECT_EQ(Reputation(), goal);
}

TEST_F(Schools, APrestigeNeedsItsReputationAndIsCelebratedOnceFromTheSecondOn) {
    SetReputation(PrestigeGoal() - 1);
    TapWhenReady("schoolsButton");
    TapWhenReady("prestigeButton");
    Wait(1);
    Tap("confirmButton");
    Until([this] { return Sees("reach its reputation goal"); });
    Restart();
    UntilLevel();
    EXPECT_EQ(Get<IProgressModel>().PrestigeLevel().Value(), 1);

    Prestige();
    Wait(2);
    EXPECT_THAT(Report().Panels, ElementsAre());

    Prestige();
    Until([this] { return Sees("grander than ever"); });
    Wait(3);
    TapWhenReady("tapToClose");
    Until([this] { return Report().Panels.empty(); });
    Restart();
    UntilLevel();
    Wait(2);
    EXPECT_THAT(Report().Panels, ElementsAre());
    EXPECT_EQ(Get<IProgressModel>().PrestigeLevel().Value(), 3);
}

}  // namespace
}  // namespace homeroom
