/*
 * Checks how students, teachers and facility staff arrive, walk, get hired and leave. Most tests
 * start a level from a prepared savegame, change something through the models or the persistence,
 * run frames, and compare the records with the characters that the host's report lists. UntilNext
 * runs the game to an event, and EndDay uses it to hurry through the rest of a day. Teachers() and
 * Hiring() look their service up on each call, so they can be used again after RestartLevel.
 */
#include <iostream>

#include "game/areas/facilities/facilities_config.h"
#include "game/characters/behaviour/tree/behaviour_tree_model.h"
#include "game/characters/character/character_controller.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/indicators/intention_indicator_view.h"
#include "game/characters/indicators/student_stat_indicator.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/staff/staff_area_assignments_model.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/characters/staff/staff_repository.h"
#include "game/characters/staff/staff_stat_bonus_model.h"
#include "game/characters/staff/staff_view_pool.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/students/bus_passengers.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "sensible_play/close_pairs.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

using AreaGlossary::Classroom1;
using AreaGlossary::Classroom2;
using enum StudentStatKind;

const Guid FirstTeacher = Guid::Parse("05d12d65-0e45-4023-a36b-ce549bf73add");

class Characters : public PlayTest {
protected:
    void StartDayWith(const PreparedSavegame& savegame) {
        StartLevel(savegame.ToJson());
        Until([this] { return CountOf("teacher") > 0; });
    }

    int CountOf(std::string_view kind) {
        return static_cast<int>(std::ranges::count(Report().Characters, kind, &host::CharacterReport::Kind));
    }

    /// Runs until the stream emits.
    void UntilNext(const rx::Observable<>& event) {
        bool happened = false;
        const auto subscription = event.Subscribe([&] { happened = true; });
        Until([&] { return happened; }, 60);
        // The subscriber refers to a local flag, so it must not outlive this call.
        subscription.Dispose();
    }

    void EndDay() {
        // At a scale of 60 a school day of seven minutes passes in about seven seconds, well
        // within the 60 that UntilNext allows. The scale is reset afterwards so that later waits
        // run at normal speed.
        Get<IGameTimeModifier>().SetGameTimeScale(60);
        UntilNext(Get<IDailyCycleModel>().EndDay());
        Get<IGameTimeModifier>().ResetGameTimeScale();
    }

    IStaffPersistenceRepository& Teachers() { return Get<IStaffPersistenceRepository>(); }
    IStaffHiringModel& Hiring() { return Get<IStaffHiringModel>(); }
};

TEST_F(Characters, BusesFillInTurnAndTheRestWalk) {
    StartDayWith(PreparedSavegame().TutorialsDone().WithClassrooms(3));
    EXPECT_EQ(Get<IBusPassengers>().Passengers().size(), 18U);
    // Three classrooms bring 27 students. Nine are there within two seconds, and of the 27 just 18
    // are bus passengers, which leaves nine to walk.
    Until([this] { return CountOf("student") == 9; }, 2);
    Until([this] { return CountOf("student") == 27; });
    EXPECT_EQ(CountOf("teacher"), 3);
    const auto& bubbles = Get<IViewPool<IntentionIndicatorView>>();
    const int characters = Get<ICharacterModelRepository>().Elements().Count();
    Until([&] { return bubbles.NumTotal() >= characters; }, 1);
    // The wait above ends as soon as the count is reached, so this equality is what catches a pool
    // that grows beyond it.
    EXPECT_EQ(bubbles.NumTotal(), characters) << "a bubble made ahead for every character, and no more";

    const Guid id = Get<IStudentsRepository>().VisibleStudents()[0]->EntityId;
    IStudentStatModel& stats = Get<IStudentStatModelRepository>().ById(id);
    // Happiness is capped at 100, however much is added. It has to be raised before Music, because
    // the 10 points below arrive as 12 through the bonus for a happy student.
    stats.ModifyStatBy(Happiness, 500);
    EXPECT_EQ(stats.GetStatByKind(Happiness).Value(), 100);
    stats.ModifyStatBy(Music, 10);
    EXPECT_FLOAT_EQ(stats.GetStatByKind(Music).Value(), 12) << "a happy student learns more";

    StudentStatIndicatorController::ShowSingleStats().SetValue(true);
    EXPECT_EQ(Get<IViewPool<StudentStatIndicatorView>>().NumActive(), 27);
    // The switch is static and not part of the level, so leaving it on could reach into other
    // tests.
    StudentStatIndicatorController::ShowSingleStats().SetValue(false);

    EndDay();
    EXPECT_TRUE(Report().Characters.empty());
    EXPECT_EQ(Get<IViewPool<CharacterView>>().NumActive(), 0);
    EXPECT_EQ(Get<IViewPool<IntentionIndicatorView>>().NumActive(), 0);
    UntilNext(Get<IDailyCycleModel>().StartDay());
    // The student's model lasts beyond the day, and the new day brings its happiness from 100 back
    // to 50.
    EXPECT_EQ(stats.GetStatByKind(Happiness).Value(), 50);
}

/// Two characters closer than this stand inside each other.
class Crowding : public Characters, public testing::WithParamInterface<bool> {
protected:
    /// A whole day, from the first bus to the last one home.
    playtest::CrowdedDay Measure() {
        StartDayWith(GetParam() ? PreparedSavegame().TutorialsDone().FullyBuilt() : PreparedSavegame().TutorialsDone());
        // The level is already running here, so the watch waits for the next start of a day and
        // does not begin in the middle of one.
        UntilNextOf(Get<IDailyCycleModel>().StartDay());
        const playtest::ClosePairsWatch watch(*this);
        UntilNextOf(Get<IDailyCycleModel>().EndDay());
        return watch.Days().back();
    }

    // Like UntilNext, but with a limit of a whole day, because nothing speeds up the clock here.
    void UntilNextOf(const rx::Observable<>& event) {
        bool happened = false;
        const auto subscription = event.Subscribe([&] { happened = true; });
        Until([&] { return happened; }, WholeDay);
        subscription.Dispose();
    }
};

TEST_P(Crowding, KeepsCharactersApartThroughADay) {
    const playtest::CrowdedDay day = Measure();
    std::cout << (GetParam() ? "A full school" : "The first school") << ", closer than "
              << playtest::CrowdedDay::Distance << " m: " << day.Describe() << "\n";
    EXPECT_LE(day.MostPairs, 8);
    EXPECT_LT(day.AveragePairs(), 1);
    // Whoever is held up by others on the way to a seat still sits on it.
    EXPECT_GT(day.SeatedSamples, 500);
    EXPECT_EQ(day.OffTheirSeats, 0);
}

INSTANTIATE_TEST_SUITE_P(Schools, Crowding, testing::Bool(),
                         [](const auto& info) { return info.param ? "Full" : "First"; });

TEST_F(Characters, StandardHiresAreLimitedByTheCalendarDayAndAllHiresByTheSlots) {
    StartDayWith(PreparedSavegame().TutorialsDone().Rich());
    // The savegame is rich, so that the daily limit ends the standard hires and not the price.
    for (int hire = 0; hire < Hiring().HiringLimitPerDay(); ++hire) {
        EXPECT_EQ(Teachers().ById(Hiring().Hire()).StatBonusLevels().size(), 7U);
    }
    // A minute later it is still the same calendar day, so the used-up limit has to survive the
    // restart. The refused hire then logs an error and returns the empty id.
    RestartLevel(60);
    EXPECT_FALSE(Hiring().CanHire().Value());
    ExpectError("CanHire.Value");
    EXPECT_EQ(Hiring().Hire(), Guid::Empty());

    // Kept from before the restart, as the next calendar day has to bring another kind of
    // knowledge.
    const StudentStatKind yesterday = Hiring().KnowledgeOfTheDay().Value();
    RestartLevel(TimeSpan::FromDays(1).TotalSeconds());
    EXPECT_TRUE(Hiring().CanHire().Value());
    const StudentStatKind today = Hiring().KnowledgeOfTheDay().Value();
    EXPECT_NE(today, yesterday);

    const double gems = Gems();
    int hired = 0;
    // Premium hires go on until the slots are full, and no daily limit stops them.
    for (; Hiring().CanPremiumHire().Value(); ++hired) {
        const IStaffPersistence& teacher = Teachers().ById(Hiring().PremiumHire());
        EXPECT_TRUE(teacher.IsPremium().Value());
        EXPECT_GE(teacher.StatBonusLevels().at(today), Hiring().LowestPremiumLevel());
    }
    EXPECT_EQ(Teachers().Elements().Count(), Hiring().MaxSlots());
    EXPECT_EQ(Gems(), gems - hired * Hiring().PremiumHiringPrice());
    // Premium hires do not count towards the day's standard hires. CanHire is therefore false
    // below because of the full slots, although the day's limit is untouched.
    EXPECT_EQ(Hiring().CurrentDayHires().Value(), 0);
    EXPECT_FALSE(Hiring().CanHire().Value());
}

TEST_F(Characters, TheFirstTeacherStaysMovedOrFired) {
    StartDayWith(PreparedSavegame().TutorialsDone().Rich());
    const std::string name = Teachers().ById(FirstTeacher).Name();
    const Guid successor = Hiring().Hire();
    // The successor takes the first teacher's classroom. A restart must neither put the first
    // teacher back there nor create that teacher anew, which the unchanged name shows.
    Get<IStaffAreaAssignmentsModel>().Assign(successor, Classroom1);

    RestartLevel();
    EXPECT_EQ(Teachers().ById(FirstTeacher).AssignedArea().Value(), AreaGlossary::None);
    EXPECT_EQ(Teachers().ById(FirstTeacher).Name(), name);
    Teachers().RemoveStaff(FirstTeacher);

    // Once removed, the first teacher must not be granted again by the next start.
    RestartLevel();
    EXPECT_FALSE(Teachers().Contains(FirstTeacher));
    EXPECT_EQ(Teachers().ByAssignedArea(Classroom1)->Id(), successor);
}

TEST_F(Characters, ASchoolWithOnlyAGrantedTeacherStillGetsItsFirst) {
    auto savegame = PreparedSavegame().TutorialsDone().InSecondSchool();
    // This premium teacher is in the records but has no classroom. A check for whether there are
    // any teachers at all would therefore skip the first one, and the classroom would stay empty.
    const Guid granted = TeacherSettings{.SubTypeId = 2}.Id();
    savegame.School().StaffCollectionSavegame.StaffSavegames[granted] = {.IsPremium = true};
    StartDayWith(savegame);

    EXPECT_NE(Teachers().ByAssignedArea(AreaGlossary::School002Classroom1)->Id(), granted);
    EXPECT_EQ(CountOf("teacher"), 2);
}

TEST_F(Characters, HiresComeAtOnceByDayAndOnlyOnceByNight) {
    StartDayWith(PreparedSavegame().TutorialsDone().Rich());
    const Guid leaver = Hiring().Hire();
    // Called for its effect: creating the record is what hires the janitor.
    Get<IFacilityStaffPersistenceRepository>().ByIdOrCreate(Get<FacilitiesConfig>().Janitors.front().Id);
    // Removed before the frame in which it would be placed.
    Get<IStaffRepository>().RemoveStaff(Hiring().PremiumHire());
    RunFrames(3);
    // The first teacher and the leaver. The premium hire was taken out of the staff repository
    // before its frame came, so it does not appear.
    EXPECT_EQ(CountOf("teacher"), 2);
    EXPECT_EQ(CountOf("janitor"), 1);

    Teachers().RemoveStaff(leaver);
    // Someone who is fired by day does not vanish at once, so this allows time for leaving.
    Until([this] { return CountOf("teacher") == 1; }, 60);
    EndDay();
    EXPECT_FALSE(Get<ICharacterModelRepository>().Contains(leaver)) << "nothing is left of someone who was fired";

    Hiring().Hire();
    UntilNext(Get<IDailyCycleModel>().StartDay());
    RunFrames(5);
    // These are the first teacher, the one hired by night and the premium hire, whose persistence
    // record was not removed above. A night hire placed twice would make four. The five frames
    // give such a double time to show.
    EXPECT_EQ(CountOf("teacher"), 3);
    EXPECT_EQ(CountOf("janitor"), 1);
}

TEST_F(Characters, ABonusLeavesWithItsTeacher) {
    StartDayWith(PreparedSavegame().TutorialsDone().WithClassrooms(2));
    IStaffPersistence& expert = *Teachers().ByAssignedArea(Classroom2);
    expert.SetStatModifier(Math, 4);
    auto& bonuses = Get<IStaffStatBonusModel>();
    // Level 4 gives a bonus of 0.2, and an area without a teacher gives 0.
    EXPECT_FLOAT_EQ(bonuses.StatBonusByArea(Classroom2, Math), 0.2F);
    EXPECT_EQ(bonuses.StatBonusByArea(AreaGlossary::Hallway1, Math), 0);

    auto& assignments = Get<IStaffAreaAssignmentsModel>();
    // The savegame has two classrooms, so the third cannot take a teacher. The failed call must
    // leave the assignments as they were for the next one.
    EXPECT_THROW(assignments.Replace(expert.Id(), AreaGlossary::Classroom3), InvalidOperationException);
    assignments.Replace(expert.Id(), Classroom1);
    EXPECT_EQ(bonuses.StatBonusByArea(Classroom2, Math), 0);
    EXPECT_FLOAT_EQ(bonuses.StatBonusByArea(Classroom1, Math), 0.2F);
    // The teacher who had Classroom1 still counts as assigned, so there are two entries as before.
    EXPECT_EQ(assignments.AssignedStaff().size(), 2U);
}

TEST_F(Characters, APrestigeKeepsPremiumStaffAndStaffsTheFirstClassroom) {
    StartDayWith(PreparedSavegame().TutorialsDone().Rich());
    // A reference into the live savegame: the resets below show in it directly, and records added
    // here are seen by the next reset.
    auto& records = Get<StaffCollectionSavegame>().StaffSavegames;
    Teachers().ResetCurrentTeachersBecauseOfPrestigeIncrease();
    // Nobody is premium yet, so the reset leaves one record, the first teacher in the first
    // classroom.
    EXPECT_EQ(records.size(), 1U);
    EXPECT_EQ(records.at(FirstTeacher).AssignedArea, Classroom1);

    records[{0, 11}] = {.AssignedArea = Classroom2, .IsPremium = true, .StatBonusLevels = {{Literature, 3}}};
    records[{0, 12}] = {.IsPremium = true, .StatBonusLevels = {{Literature, 3}}};
    records[{0, 13}] = {.IsPremium = true};
    Teachers().ResetCurrentTeachersBecauseOfPrestigeIncrease();
    // Of four records the first teacher's goes, as it is not premium. {0, 11} loses Classroom2,
    // and {0, 12} takes the first classroom, so no standard teacher is needed.
    EXPECT_EQ(records.size(), 3U);
    EXPECT_EQ(records.at({0, 11}).AssignedArea, AreaGlossary::None);
    EXPECT_EQ(records.at({0, 12}).AssignedArea, Classroom1);

    const auto& config = Get<FacilitiesConfig>();
    auto& facilityStaff = Get<IFacilityStaffPersistenceRepository>();
    facilityStaff.ByIdOrCreate(config.Janitors.back().Id).IsPremium().SetValue(true);
    facilityStaff.ResetCurrentFacilityStaffBecauseOfPrestigeIncrease();
    // The premium janitor is kept in place of the default one, while the cooks fall back to the
    // first in the config.
    EXPECT_EQ(facilityStaff.InitialStaff(), (std::vector{config.Janitors.back().Id, config.Cooks.front().Id}));
}

// Stands in for a character's behaviour tree. It counts restarts and does nothing else, so the
// test alone decides where the character goes.
struct CountingTree final : IBehaviourTreeModel {
    rx::ReadOnlyProperty<bool> IsActive() const override { return {}; }
    void Start() override {}
    void Stop() override {}
    void Restart() override { ++Restarts; }

    int Restarts = 0;
};

TEST_F(Characters, AControllerWalksWaitsAndForgetsAFailedDestination) {
    StartDayWith(PreparedSavegame().TutorialsDone());
    const Guid id{0, 99};
    // What is spawned and created below is tied to this scope, and disposing of the id at the end
    // releases it together. That has to happen while the local tree still exists.
    IDisposer& scope = Get<IDisposerRepository<Guid>>().DisposerById(id);
    ICharacterModel& model = Get<ICharacterModelRepository>().Create(id);
    const Vector3 street = Get<SpawnLocationView>().StreetSpawnPoint();
    const Vector3 stop = Get<SpawnLocationView>().GetBoardLocation(1);
    CharacterView& view = Get<IStaffViewPool>().Spawn(StaffType::Staff1, street, scope);
    CountingTree tree;
    CharacterController::Factory(Engine().InnermostScope()).Create(model, view, tree, scope);

    model.SetIntention(Classroom1);
    model.SetOverrideIntention(AreaGlossary::WC1);
    RunFrames(3);
    model.SetIntention(Classroom2);
    RunFrames(3);
    // Two intentions set before the same frames and a third set under the override add up to a
    // single restart.
    EXPECT_EQ(tree.Restarts, 1);

    // No path leads there. The next call replaces it before a frame has run.
    model.SetDestination(Vector3(900, 0, 900));
    model.SetDestination(stop);
    // A quaternion of length zero describes no rotation, so the model has to report none.
    model.SetDestinationRotation(Quaternion(0, 0, 0, 0));
    EXPECT_FALSE(model.CurrentDestinationRotation());
    // With the clock stopped the character has to stand still, although it has a destination.
    StopClock();
    const Vector3 start = view.Position();
    Wait(2);
    EXPECT_EQ(view.Position(), start);

    Get<IGameTimeModifier>().SetIsEnabled(true);
    model.SetDestination(Vector3(900, 0, 900));
    model.SetDestination(stop);
    UntilNext(model.DestinationReached());
    // The event alone could come from the failed destination, so the position shows which one was
    // reached.
    EXPECT_LT(glm::distance(*model.Position(), stop), 1);
    Get<IDisposerRepository<Guid>>().RemoveAndDispose(id);
}

}  // namespace
}  // namespace homeroom
