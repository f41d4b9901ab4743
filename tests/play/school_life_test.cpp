/*
 * Plays whole school days in sped-up time and checks that students and staff come, learn, eat,
 * work and leave as they should. WatchDay() is the core: until the day ends it looks at the
 * students and at the figures twice a second, checks the rules that must hold at each look, and
 * gathers what it saw in a Day. The tests then compare that Day with what the school's size
 * allows. Others use UntilTime() to reach a moment of the timetable, interfere there, and often
 * watch the rest of the day to see that it ends well.
 */
#include "app/scenes/scene_management_service.h"
#include "game/areas/interaction/interaction_point_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/characters/behaviour/nodes/movement_nodes.h"
#include "game/characters/character/character_model.h"
#include "game/characters/staff/staff_area_assignments_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "platform/nav/mesh.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

constexpr int Days = 10;
// The limit for waiting on a day or on a time of day, so that a school that hangs fails the test.
constexpr double LongestDaySeconds = 330;
// What lasts less than half a second can fall between two looks and go unnoticed.
constexpr double LookInterval = 0.5;
/// Longer than any meal is served or any litter swept.
constexpr double StuckSeconds = 15;

// The area alone is not enough: a character who is only walking through it has another state.
bool IsSettledIn(const ICharacterModel& character, AreaId area) {
    return character.CurrentState().Value() == CharacterState::CanBeManaged && character.CurrentArea().Value() == area;
}

/// What happened to the students on one day.
struct Day {
    // Sets of ids, so a student who is seen at hundreds of looks still counts once.
    std::set<Guid> Came;
    std::set<Guid> Learned;
    std::set<Guid> Ate;
    std::set<Guid> UsedWc;
    /// At the end of each lesson, how many were at their desks.
    std::vector<size_t> Attendance;
    // Overwritten at each look, so in the end it holds the count from the last look before the day
    // was over.
    size_t LeftOverAtDusk = 0;
    /// By kind of staff, the areas where they were seen.
    std::map<std::string, std::set<std::string>> Workplaces;
    int SweptByJanitors = 0;
};

class SchoolLife : public PlayTest {
protected:
    /// Plays to the end of the current or coming day, and checks throughout what must always hold.
    Day WatchDay() {
        Day day;
        bool isOver = false;
        // The callbacks write to local variables, so they must be gone before this method returns.
        // The fixture's own subscriptions hold them as well.
        rx::CompositeDisposable watch;
        watch.AddTo(_subscriptions);
        Get<IDailyCycleModel>().EndDay().Subscribe([&] { isOver = true; }).AddTo(watch);
        Get<ITrashTrigger>().TrashCleanedByJanitor().Subscribe([&] { ++day.SweptByJanitors; }).AddTo(watch);
        // Only the change from active to inactive passes the filter, so the desks are counted at
        // the very moment a lesson ends.
        Get<IQuorvelSchedule>()
            .IsClassPeriodActive()
            .Changes()
            .Where(std::logical_not())
            .Subscribe([&] { day.Attendance.push_back(CountAtDesks()); })
            .AddTo(watch);

        // Any failure ends the loop, also the one for the time limit: after 660 looks of half a
        // second the day has run for 330 seconds.
        for (double seconds = 0; !isOver && !HasFailure(); seconds += LookInterval) {
            EXPECT_LT(seconds, LongestDaySeconds);
            EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
            LookAtStudents(day);
            LookAtFigures(day);
            Wait(LookInterval);
        }
        watch.Dispose();
        EXPECT_TRUE(Get<IStudentsRepository>().VisibleStudents().IsEmpty());
        return day;
    }

    // Compares the time of day only. If it is 17:00 and 13:15 is asked for, it returns at once, so
    // a test that means tomorrow has to get past the end of the day first.
    void UntilTime(int hour, int minute) {
        const auto now = Get<IGameTimeProvider>().CurrentTime();
        Until([&] { return now.Value().TimeOfDay() >= TimeSpan(hour, minute, 0); }, LongestDaySeconds);
    }

    size_t CountAtDesks() {
        // A student counts only when settled in the classroom that he or she is meant to be in,
        // not in just any classroom.
        return std::ranges::count_if(Get<IStudentsRepository>().VisibleStudents(), [this](const auto& student) {
            const AreaId area = student->Character.CurrentIntention().Value();
            return Contains(Get<IQuorvelAreasModel>().Classrooms(), area) && IsSettledIn(student->Character, area);
        });
    }

private:
    // Where a figure was at the last look, and for how long it has been trying to walk without
    // moving.
    struct Track {
        Vector3 Position{};
        double SecondsStill = 0;
    };

    void LookAtStudents(Day& day) {
        const auto& areas = Get<IQuorvelAreasModel>();
        const auto& students = Get<IStudentsRepository>().VisibleStudents();
        day.LeftOverAtDusk = students.Snapshot().size();
        for (const auto& student : students) {
            const Guid id = student->EntityId;
            day.Came.insert(id);
            for (const StudentStatKind kind : enums::Values<StudentStatKind>()) {
                const float value = student->StudentStat.GetStatByKind(kind).Value();
                EXPECT_TRUE(value >= 0 && value <= 100) << ToString(kind) << " is " << value;
                // Happiness is left out because it is not gained by learning; any other value
                // above zero counts as having learned.
                if (kind != StudentStatKind::Happiness && value > 0) day.Learned.insert(id);
            }

            const IInteractionPointModel* point = student->Character.CurrentInteractionPoint();
            if (!point) continue;
            // Checked before the state, because a student can hold a point while still on the way
            // to it. If two held the same one, its occupant could match only one of them.
            EXPECT_EQ(point->OccupyingCharacter(), id) << "Two students share " << point->ItemId().ToString();
            // A meal or a visit to the toilet counts only once the student has settled there.
            if (student->Character.CurrentState().Value() != CharacterState::CanBeManaged) continue;
            const AreaId area = student->Character.CurrentArea().Value();
            if (area == areas.CafeteriaId()) day.Ate.insert(id);
            if (area == areas.WcId()) day.UsedWc.insert(id);
        }
    }

    void LookAtFigures(Day& day) {
        const host::GameReport report = Report();
        // Built anew at each look, so figures that have left are dropped.
        std::map<std::string, Track> tracks;
        for (const host::CharacterReport& figure : report.Characters) {
            const auto describe = [&] {
                return fmt::format("{} {} at ({}, {}) in {} at {}", figure.Kind, figure.Id, figure.Position.x,
                                   figure.Position.z, figure.Area, report.Time.value_or(""));
            };
            // Each figure must stand within 0.1 of the walkable mesh.
            EXPECT_TRUE(Get<nav::Mesh>().SamplePosition(figure.Position, 0.1F)) << "Off the mesh: " << describe();

            // A copy, and for a figure seen for the first time an empty one with no time standing
            // still.
            const Track last = _tracks[figure.Id];
            const bool isHeldUp = figure.State == "Walking" && figure.Position == last.Position;
            // Half a second is added per look while a walking figure stays on the spot, and any
            // movement or other state resets it to 0. After 30 such looks it reaches 15, and the
            // next look reports the figure as stuck.
            tracks[figure.Id] = {figure.Position, isHeldUp ? last.SecondsStill + LookInterval : 0};
            EXPECT_LT(last.SecondsStill, StuckSeconds) << "Stuck: " << describe();
            if (figure.Kind != "student") day.Workplaces[figure.Kind].insert(figure.Area);
        }
        _tracks = std::move(tracks);
    }

    // Kept from one look to the next, and from one day to the next as well.
    std::map<std::string, Track> _tracks;
};

struct School {
    const char* Name;
    SchoolId Id;
    bool IsFullyBuilt;
};

// Lets GoogleTest print the school's name in its messages instead of the raw bytes of the struct.
void PrintTo(const School& school, std::ostream* out) {
    *out << school.Name;
}

class EverySchool : public SchoolLife, public testing::WithParamInterface<School> {};

TEST_P(EverySchool, LivesThroughTenDays) {
    const School& school = GetParam();
    auto savegame = PreparedSavegame().TutorialsDone().InSchool(school.Id);
    StartLevel((school.IsFullyBuilt ? savegame.FullyBuilt() : savegame).ToJson());
    const auto& areas = Get<IQuorvelAreasModel>();
    // A class has nine students, so 54 are expected in a fully built school and 9 in a new one.
    const size_t classes = school.IsFullyBuilt ? 6 : 1;

    for (int number = 1; number <= Days && !HasFailure(); ++number) {
        SCOPED_TRACE(fmt::format("Day {}", number));
        Day day = WatchDay();

        EXPECT_EQ(day.Came.size(), classes * 9);
        // The check for an empty list is needed because Each() also accepts a list without
        // elements.
        EXPECT_THAT(day.Attendance, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(day.Came.size())));
        EXPECT_EQ(day.Learned, day.Came);
        // Whole-number division: of 9 students at least 4 must have eaten.
        EXPECT_GE(day.Ate.size(), day.Came.size() / 2);
        EXPECT_FALSE(day.UsedWc.empty());
        EXPECT_EQ(day.LeftOverAtDusk, 0U);
        for (const AreaId classroom : areas.Classrooms() | std::views::take(classes)) {
            // A kind of staff that was not seen gets an empty set here, so the check fails with a
            // message.
            EXPECT_THAT(day.Workplaces["teacher"], testing::Contains(classroom.ToString()));
        }
        EXPECT_THAT(day.Workplaces["cook"], testing::Contains(areas.CafeteriaId().ToString()));
        // Has to match in both directions: janitors sweep in a fully built school, and nobody does
        // in a new one.
        EXPECT_EQ(day.SweptByJanitors > 0, school.IsFullyBuilt);
    }
}

INSTANTIATE_TEST_SUITE_P(SchoolLife, EverySchool,
                         testing::Values(School{"FirstNew", SchoolGlossary::FirstSchool, false},
                                         School{"FirstFullyBuilt", SchoolGlossary::FirstSchool, true},
                                         School{"SecondNew", SchoolGlossary::SecondSchool, false},
                                         School{"SecondFullyBuilt", SchoolGlossary::SecondSchool, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SchoolLife, OnlyLessonsWearHappinessDown) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    UntilTime(9, 25);
    const auto student = *Get<IStudentsRepository>().VisibleStudents().begin();
    const auto happiness = student->StudentStat.GetStatByKind(StudentStatKind::Happiness);
    const float beforeTheLesson = happiness.Value();

    // No lesson falls between 9:25 and 9:44, so the value must not change at all. By 10:44 it may
    // have dropped by 25 to 35.
    UntilTime(9, 44);
    EXPECT_EQ(happiness.Value(), beforeTheLesson);
    UntilTime(10, 44);
    EXPECT_NEAR(happiness.Value(), beforeTheLesson - 30, 5);
}

TEST_F(SchoolLife, WalkIntoAnAreaThatTheLevelLacksIsLoggedNotThrown) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    // Both errors are announced first, since an error that is logged without notice fails the
    // test.
    ExpectError("AreaBounds null reference for AreaId(nowhere), SubAreaType(Default)");
    ExpectError("areaBounds.Length > 0");

    auto& places = Get<PlaceChooser>();
    EXPECT_EQ(places.NextBounds(Guid::Empty(), AreaId("nowhere"), SubAreaType::Default), std::nullopt);
    // The same chooser must still find a place in an area that does exist.
    EXPECT_TRUE(places.NextBounds(Guid::Empty(), AreaGlossary::Hallway1, SubAreaType::Default));
}

TEST_F(SchoolLife, StudentSentToLunchIsStillServedWhenThePeriodChanges) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const auto& students = Get<IStudentsRepository>().VisibleStudents();
    UntilTime(10, 40);
    const auto student = *students.begin();
    // Sends the student to lunch against the timetable, shortly before the period changes.
    student->Character.SetOverrideIntention(AreaGlossary::Cafeteria1);

    Until([&] { return IsSettledIn(student->Character, AreaGlossary::Cafeteria1); }, 60);
    EXPECT_TRUE(student->Character.IsSeated().Value());

    // With happiness filled up the meal has done its work, so the override must end within a
    // second. The rest of the day then shows that nobody is left behind.
    student->StudentStat.ModifyStatBy(StudentStatKind::Happiness, 100);
    Until([&] { return !student->Character.CurrentOverridingIntention().Value(); }, 1);
    EXPECT_EQ(WatchDay().LeftOverAtDusk, 0U);
}

TEST_F(SchoolLife, TeachersLunchInTheirRoomAndAFiredOneLeavesAfterTheLesson) {
    StartLevel(PreparedSavegame().TutorialsDone().WithClassrooms(2).ToJson());
    auto& teachers = Get<IStaffPersistenceRepository>();
    // Noted before the dismissal, because afterwards the teacher can no longer be found by the
    // assigned classroom.
    const Guid fired = teachers.ByAssignedArea(AreaGlossary::Classroom2)->Id();
    const auto teachersIn = [this](AreaId area) {
        return std::ranges::count_if(Report().Characters, [&](const host::CharacterReport& figure) {
            return figure.Kind == "teacher" && figure.Area == area.Value();
        });
    };

    UntilTime(12, 30);
    EXPECT_EQ(teachersIn(AreaGlossary::TeachersRoom), 2);
    UntilTime(14, 0);
    // Fired during the lesson, the teacher must still be in the room at 14:15. By 17:00 the
    // character has no position any more, which means that it has left the school.
    teachers.RemoveStaff(fired);
    UntilTime(14, 15);
    EXPECT_EQ(teachersIn(AreaGlossary::Classroom2), 1);
    UntilTime(17, 0);
    EXPECT_FALSE(Get<ICharacterModelRepository>().ById(fired).Position());
}

TEST_F(SchoolLife, NewClassroomIsTaughtFromTheNextMorningEvenIfStaffedAtNight) {
    auto savegame = PreparedSavegame().TutorialsDone();
    for (const AreaId area : {AreaGlossary::Classroom2, AreaGlossary::Classroom3}) {
        savegame.School().ConstructableAreaSavegamePool.ConstructableAreas[area] = {ConstructionStatus::IsConstructed};
    }
    // A seat on a bus and a meal for each: those who walk or go hungry grow unhappy, and are sent to eat instead.
    auto& items = savegame.School().UpgradeableAreasSavegame.ActiveAreas;
    items[AreaGlossary::BusStop].Items[2].CurrentLevel = 1;
    for (const int table : {7, 8, 9}) {
        items[AreaGlossary::Cafeteria1].Items[table].CurrentLevel = 1;
    }
    StartLevel(savegame.ToJson());
    // Creates a teacher without a workplace first and then assigns the classroom, as two separate
    // steps.
    const auto staff = [this](AreaId classroom) {
        const Guid id = Get<IStaffPersistenceRepository>().Create(Guid::NewGuid(), AreaGlossary::None, 2).Id();
        Get<IStaffAreaAssignmentsModel>().Assign(id, classroom);
    };

    UntilTime(10, 0);
    staff(AreaGlossary::Classroom2);
    // The second classroom was staffed at 10:00, yet this day goes on with the nine students it
    // began with. WatchDay() returns when the day is over, so the third classroom is staffed at
    // night.
    EXPECT_EQ(WatchDay().Came.size(), 9U);

    staff(AreaGlossary::Classroom3);
    const Day day = WatchDay();
    // Both new classrooms open together the next morning: three rooms with nine students each make
    // 27 at the end of each lesson.
    EXPECT_THAT(day.Attendance, testing::ElementsAre(27, 27, 27));
    EXPECT_EQ(day.LeftOverAtDusk, 0U);
}

TEST_F(SchoolLife, LunchRushSurvivesAStoppedClockAndAReload) {
    StartLevel(PreparedSavegame().TutorialsDone().FullyBuilt().ToJson());
    const auto positions = [this] {
        std::vector<Vector3> all;
        std::ranges::transform(Report().Characters, std::back_inserter(all), &host::CharacterReport::Position);
        return all;
    };

    UntilTime(13, 15);
    // With the clock stopped the figures must stay exactly where they are for five seconds.
    StopClock();
    const auto frozen = positions();
    Wait(5);
    EXPECT_TRUE(positions() == frozen);
    // The clock has to run again before the day is watched, or the end of the day would not come.
    Get<IGameTimeModifier>().SetIsEnabled(true);
    const Day day = WatchDay();
    // Watching starts at 13:15, so only students who are seen at a meal from then on are counted.
    EXPECT_EQ(day.Ate.size(), 36U);
    EXPECT_THAT(day.Attendance, testing::ElementsAre(54, 54, 54));

    // Gets past the end of the day, so that the next wait is for tomorrow's 13:15.
    Wait(5);
    UntilTime(13, 15);
    // Reloading in the middle of lunch must still leave a school where all 54 students get to
    // their desks.
    Get<ISceneManagementService>().ReloadGameScene();
    Wait(1);
    UntilLevel();
    UntilTime(8, 0);
    EXPECT_EQ(CountAtDesks(), 54U);
}

TEST_F(SchoolLife, SameSeedGivesTheSameSavegame) {
    // Kept so that both runs start from the same options. The data folder is emptied for the same
    // reason, or the second run could find files of the first.
    const host::EngineOptions options = Options();
    const std::string prepared = PreparedSavegame().TutorialsDone().FullyBuilt().ToJson();
    const auto playADay = [&] {
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        Options() = options;
        StartLevel(prepared);
        WatchDay();
        // The savegame is read only after quitting, when the game has finished with it.
        Quit();
        return ReadFile("savegame.json");
    };
    const std::string first = playADay();
    // Guards the comparison below: two empty files, or two that were left as prepared, would also
    // be equal.
    EXPECT_FALSE(first.empty() || first == prepared);
    EXPECT_TRUE(playADay() == first);
}

}  // namespace
}  // namespace homeroom
