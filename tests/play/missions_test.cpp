/*
 * Follows missions from the savegame through their progress to the claim and its pay. Bundles hand
 * out their missions one after another, daily slots change at midnight, and requirement models
 * turn events of the game into progress. A test first shapes the savegame, then begins the level
 * and acts through the game's own models, reading whichever mission a bundle has active. Restarts,
 * changes of school and time away show what is kept and what counts anew.
 */
#include <set>

#include "app/time/time_service.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/missions/bundles/mission_bundle_pool.h"
#include "game/missions/daily/daily_missions_pool_model.h"
#include "game/missions/panel/missions_panel_controller.h"
#include "game/missions/requirements/requirements_factory.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

using namespace SchoolGlossary;
using enum MissionRequirementType;

// A bundle's id is a multiple of 1000 and its missions count on from it: 4001 is the first of
// bundle 4000, 4002 the second.
constexpr int CashBundle = 1000, LoginBundle = 3000, HiringBundle = 4000, RoomsBundle = 6000, ReputationBundle = 8000,
              ItemsBundle = 9000;

class Missions : public PlayTest {
protected:
    /// Has the savegame begin with that mission, whose id tells its bundle and its place.
    void SkipTo(int missionId) {
        auto& bundle = _savegame.Data().MissionFeatureSavegame.MissionBundleSavegames.emplace_back();
        // Whole-number division drops the place: 6012 gives bundle 6000 and, counting from zero,
        // index 11.
        bundle.Id = missionId / 1000 * 1000;
        bundle.CurrentMissionIndex = missionId - bundle.Id - 1;
        bundle.MissionBundleUnlockRequirementSavegames.emplace_back().Id = 1;
    }
    // Hands the savegame over as text, so later changes to the fixture's copy do not reach the
    // running level.
    void Begin() { StartLevel(_savegame.TutorialsDone().ToJson()); }

    IMissionBundleModel& Bundle(int id) { return Get<IMissionBundlePool>().GetMissionBundleById(id); }
    // Looks up the mission that is active at the moment of the call. After a claim the same bundle
    // gives another one, so ask again rather than keep the reference. A bundle that is finished
    // has none to give.
    IMissionModel& Mission(int bundleId) { return *Bundle(bundleId).ActiveMission().Value(); }
    double Progress(int bundleId) { return Mission(bundleId).Progress().Value(); }
    bool IsComplete(int bundleId) { return Mission(bundleId).Complete().Value(); }

    void UpgradeItem(AreaId area, int number) {
        Get<IUpgradeableAreaModelPool>().UpgradeableAreaById(area).ItemById({number, area})->Upgrade();
    }
    // Waits until the other school is loaded. A test that checks the moment in between changes the
    // school itself.
    void SwitchTo(SchoolId school) {
        Get<IProgressModel>().ChangeCurrentSchoolIdTo(school);
        UntilReloaded();
    }
    double SecondsUntilMidnight() { return Get<ILocalTimeService>().SecondsUntilMidnight().Value(); }

    PreparedSavegame _savegame;
};

TEST_F(Missions, OneThatIsCompletedShowsItsBannerPaysAndMakesWayForTheNext) {
    _savegame.Rich();
    Begin();
    Wait(1);
    EXPECT_TRUE(IsComplete(LoginBundle));
    // The login mission is complete as soon as the level begins, and that must not raise a banner.
    EXPECT_FALSE(Sees("Mission complete!"));

    // Two missions are completed together: the hire shows its banner first, and the reputation's
    // must wait for its turn.
    Get<IStaffHiringModel>().Hire();
    Get<IReputationModel>().ChangeReputation(12);
    Wait(1);
    EXPECT_TRUE(Sees("Hire 1 teacher"));
    EXPECT_FALSE(Sees("Reach a reputation"));
    Until([this] { return Sees("Reach a reputation of 10"); }, 5);
    Until([this] { return !Sees("Mission complete!"); }, 5);

    const double gems = Gems();
    TapWhenReady("missionsButton");
    TapWhenReady("missionBundle4000/claimButton");
    Wait(0.1);
    EXPECT_EQ(Gems(), gems + 3);
    EXPECT_TRUE(Sees("Hire 1 standard teacher"));
    EXPECT_FALSE(CanTap("missionBundle4000/claimButton"));

    Tap("dailyMissionsTab");
    RunFrames();
    EXPECT_FALSE(Sees("Talent Scout"));

    RestartLevel();
    // The claimed bundle has moved on to its second mission, while the one completed but not
    // claimed is still complete after the restart.
    EXPECT_EQ(Mission(HiringBundle).Id(), 4002);
    EXPECT_TRUE(IsComplete(ReputationBundle));
}

TEST_F(Missions, PayOnlyWhenCompleteAndOnceEvenIfTheGameEndsWithTheClaim) {
    Begin();
    const double gems = Gems();
    // A claim tells whether it paid: not for an incomplete mission, and only once for a complete
    // one.
    EXPECT_FALSE(Mission(RoomsBundle).Claim());
    EXPECT_TRUE(Mission(LoginBundle).Claim());
    EXPECT_FALSE(Mission(LoginBundle).Claim());

    // Follows the claim without a frame between, so the gems and the new place must already be in
    // what is saved.
    RestartLevel();
    RunFrames(2);
    EXPECT_EQ(Gems(), gems + 3);
    EXPECT_EQ(Mission(LoginBundle).Id(), 3002);
}

TEST_F(Missions, StayOutOfSightUntilTheSecondIntroductionIsOver) {
    Begin();
    const auto introduced = Get<ITutorialPoolPersistence>()[TutorialType::Introduction2Tutorial].IsCompleted();
    // The prepared savegame has the tutorials done; this one alone is taken back.
    introduced.SetValue(false);
    Get<IReputationModel>().ChangeReputation(12);
    Wait(1);
    EXPECT_FALSE(CanTap("missionsButton"));
    EXPECT_FALSE(Sees("Mission complete!"));

    introduced.SetValue(true);
    // The mission completed out of sight was not lost: its claim is waiting once the button
    // appears.
    TapWhenReady("missionsButton");
    Until("missionBundle8000/claimButton");
}

TEST_F(Missions, AFinishedBundleKeepsItsCardUntilTheNextLevelAndAnUnknownOneItsRecord) {
    // Three cases in one savegame: 6012 leaves one claim to finish its bundle, 3900 lies beyond
    // the end of its bundle and counts as finished, and 12001 belongs to a bundle the game does
    // not know.
    SkipTo(6012);
    SkipTo(3900);
    SkipTo(12001);
    _savegame.InSecondSchool().FullyBuilt();
    Begin();
    EXPECT_TRUE(Bundle(LoginBundle).AllMissionsComplete().Value());
    TapWhenReady("missionsButton");
    TapWhenReady("missionBundle6000/claimButton");
    Wait(0.1);
    EXPECT_TRUE(Bundle(RoomsBundle).AllMissionsComplete().Value());
    Wheel(-20);
    Until([this] { return Sees("All missions done"); });

    RestartLevel();
    TapWhenReady("missionsButton");
    Until("closeButton");
    Wheel(-20);
    Wait(1);
    EXPECT_FALSE(Sees("Master Builder"));
    // The third record is the unknown bundle's, as it was added third; it must survive loading and
    // saving.
    EXPECT_EQ(Get<MissionFeatureSavegame>().MissionBundleSavegames.at(2).Id, 12000);
}

TEST_F(Missions, OfOneSchoolIgnoreTheOther) {
    SkipTo(1013);  // 100K in the second school
    SkipTo(8014);  // its second prestige level
    _savegame.InSecondSchool().InSchool(FirstSchool).Rich();
    Begin();
    UpgradeItem(AreaGlossary::Classroom1, 1);
    UpgradeItem(AreaGlossary::Classroom1, 1);
    EXPECT_TRUE(IsComplete(ItemsBundle));
    // Prestige starts the school's rooms over, so the items just counted are gone with it.
    Get<IProgressModel>().Prestige();
    UntilReloaded();
    EXPECT_FALSE(IsComplete(ItemsBundle));
    EXPECT_FALSE(IsComplete(CashBundle));

    // Changed without waiting for the reload: in between, the riches of the first school must not
    // complete missions of the second.
    Get<IProgressModel>().ChangeCurrentSchoolIdTo(SecondSchool);
    EXPECT_FALSE(IsComplete(CashBundle));
    EXPECT_FALSE(IsComplete(ReputationBundle));
    UntilReloaded();
    Get<ICashPersistence>().AddCash(100'000);
    EXPECT_TRUE(IsComplete(CashBundle));
    Get<IProgressModel>().Prestige();
    UntilReloaded();
    EXPECT_TRUE(IsComplete(ReputationBundle));

    SwitchTo(FirstSchool);
    // The amount alone does not complete it: progress reads the full 100,000, but the mission
    // belongs to the second school.
    EXPECT_EQ(Progress(CashBundle), 100'000);
    EXPECT_FALSE(IsComplete(CashBundle));
    EXPECT_FALSE(IsComplete(ReputationBundle));
}

TEST_F(Missions, CountARoomAndItsItemsFromItsOpening) {
    SkipTo(6002);  // the hallway
    SkipTo(9007);  // two of its benches
    _savegame.Rich().WithClassrooms(2).WithReputation(30);
    Begin();
    auto& hallway = Get<IConstructableAreaModelRepository>().ById(AreaGlossary::Hallway1);
    hallway.StartConstruction();
    // Ends the building time only. The room counts from its inauguration, so the mission is still
    // open two frames later.
    hallway.SkipConstructionEntirely();
    RunFrames(2);
    EXPECT_FALSE(IsComplete(RoomsBundle));
    hallway.InaugurateConstruction();
    EXPECT_TRUE(IsComplete(RoomsBundle));

    // Three upgrades come to a progress of 1, so upgrading the same item twice does not count
    // twice; item 4 then brings the second.
    for (const int item : {3, 3, 5}) {
        UpgradeItem(AreaGlossary::Hallway1, item);
    }
    RestartLevel();
    EXPECT_EQ(Progress(ItemsBundle), 1);
    UpgradeItem(AreaGlossary::Hallway1, 4);
    EXPECT_TRUE(IsComplete(ItemsBundle));
}

TEST_F(Missions, AStreakGrowsOnceADayAlsoAtMidnightAndBreaksAfterADayOff) {
    SkipTo(3008);
    Begin();
    RestartLevel(60);
    EXPECT_EQ(Progress(LoginBundle), 1);

    // Lands three seconds before the midnight after next: at 22:00 that is 2 hours and a day less
    // 3 seconds, so 23:59:57 tomorrow. The wait that follows crosses midnight while the game runs.
    Away(SecondsUntilMidnight() + WholeDay - 3);
    EXPECT_EQ(Progress(LoginBundle), 2);
    Wait(5);
    EXPECT_EQ(Progress(LoginBundle), 3);
    RestartLevel(WholeDay);
    EXPECT_EQ(Progress(LoginBundle), 4);
    // A day is skipped, so the streak starts over at 1 and not at 0: the day of the return counts.
    RestartLevel(2 * WholeDay);
    EXPECT_EQ(Progress(LoginBundle), 1);
}

TEST_F(Missions, EachTypeCountsItsOwnSource) {
    _savegame.Rich().WithClassrooms(6).Data().StatisticsSavegame.CashEarnedLifetime = 5000;
    Begin();
    // Two pieces of litter are needed, as the last two checks each remove one.
    Until([this] { return Report().Trash > 1; }, 120);

    auto& statistics = Get<IStatisticsPersistence>();
    // Builds a new model of each requirement type, acts, and compares how far each moved. Types
    // missing from the gains must not move at all, so a source that feeds the wrong type is caught
    // too.
    const auto expect = [&](const std::function<void()>& act, const std::map<MissionRequirementType, double>& gains) {
        rx::CompositeDisposable scope;
        // The persistences refer to these records while more are added; a deque leaves earlier
        // elements where they are, which a vector would not.
        std::deque<MissionRequirementSavegame> records;
        std::deque<MissionRequirementPersistence> persistences;
        std::map<std::shared_ptr<IMissionRequirementModel>, double> before;
        for (const auto type : enums::Values<MissionRequirementType>()) {
            const MissionRequirementDto row{1, type, AreaGlossary::Classroom1, FirstSchool, 0, 1, 1e6};
            auto& persistence = persistences.emplace_back(records.emplace_back());
            const auto model = Get<IMissionRequirementsFactory>().Create({persistence, row, scope});
            before[model] = model->Progress().Value();
        }
        act();
        for (const auto& [model, progress] : before) {
            const auto type = model->Row().RequirementType;
            EXPECT_EQ(model->Progress().Value() - progress, gains.contains(type) ? gains.at(type) : 0)
                << ToString(type);
        }
        // Ends the models' subscriptions while the records they refer to still exist; the scope
        // was declared first and would otherwise go last.
        scope.Dispose();
    };
    // Both prices are read before any hire, so they are what the hires below are charged.
    const double hire = Get<IStaffHiringModel>().HiringPrice();
    const double premiumHire = Get<IStaffHiringModel>().PremiumHiringPrice();
    expect([&] { statistics.AddCashEarnedLifetime(250); }, {{GoldEarnedLifetime, 250}, {EarnGold, 250}});
    expect([&] { statistics.AddSuperCashEarnedLifetime(5); }, {{SuperCashEarnedLifetime, 5}, {SuperCashEarned, 5}});
    expect([&] { Get<IAdTimedBoostModel>().AddBoostTime(); }, {{UseAdBoost, 1}});
    expect([&] { Get<IReputationModel>().ChangeReputation(30); }, {{ReachReputation, 30}});
    expect(
        [&] { Get<IStaffHiringModel>().Hire(); },
        {{HireAmountOfStandardTeachers, 1}, {HireAmountOfAnyTeacher, 1}, {GoldSpent, hire}, {GoldSpentLifetime, hire}});
    expect([&] { Get<IStaffHiringModel>().PremiumHire(); }, {{HireAmountOfPremiumTeachers, 1},
                                                             {HireAmountOfAnyTeacher, 1},
                                                             {SuperCashSpent, premiumHire},
                                                             {SuperCashSpentLifetime, premiumHire}});
    auto& litter = Get<IJanitorsTrashModel>();
    // An empty id for who cleaned counts as the player; the new id further down counts as a
    // janitor.
    expect([&] { litter.RemoveTrash(*litter.ActiveTrashLocations()[0], Guid::Empty()); },
           {{AmountOfTrashesCleanedByThePlayer, 1}, {AmountOfTrashesCleanedInAnyWay, 1}});
    expect([&] { litter.RemoveTrash(*litter.ActiveTrashLocations()[0], Guid::NewGuid()); },
           {{AmountOfTrashesCleanedByJanitors, 1}, {AmountOfTrashesCleanedInAnyWay, 1}});
}

TEST_F(Missions, DailyOnesChangeAtMidnightButWaitForTheirClaim) {
    // Puts a known mission into the first slot, so that it can be recognised after midnight.
    _savegame.Data().MissionFeatureSavegame.DailyMissionSlotSavegames.emplace_back().CurrentMissionSavegame =
        std::make_shared<MissionSavegame>(MissionSavegame{10003, {{10003, 2, {}}}, {{1, 0, {}}}});
    Begin();
    const auto pool = Engine().InnermostScope().Create<DailyMissionsPoolModel>();
    rx::KeepAlive(pool).AddTo(Get<IDisposer>());
    // The slots are read only after this call.
    pool->Initialize();
    const auto& slots = pool->DailyMissionSlotModels();
    const auto missionOf = [&](int slot) { return slots.at(slot)->ActiveMission().Value(); };
    // Collects types across both days; three slots that give three entries have no type in common.
    std::set<MissionRequirementType> types;
    const auto noteTypes = [&] {
        for (const auto& slot : slots) {
            types.insert(slot->ActiveMission().Value()->MissionDto().RequirementType);
        }
    };
    noteTypes();
    EXPECT_EQ(types.size(), 3);

    // Returns two seconds before midnight, and the wait of four seconds then crosses it in play.
    Away(SecondsUntilMidnight() - 2);
    TapWhenReady("collectIdleCashButton");
    Wait(4);
    // Still the old mission, although the day has changed: a slot with an unclaimed reward holds
    // on to it.
    EXPECT_EQ(missionOf(0)->Id(), 10003);
    Get<MissionsPanelController>().CreateDailyMissionSlot(*slots[0]);
    TapWhenReady("missionsButton");
    TapWhenReady("dailyMissionsTab");
    TapWhenReady("claimButton");
    Wait(0.1);
    noteTypes();
    // Six in all means that the three new missions repeat neither each other's type nor one from
    // the day before.
    EXPECT_EQ(types.size(), 6);
}

}  // namespace
}  // namespace homeroom
