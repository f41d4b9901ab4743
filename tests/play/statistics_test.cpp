/*
 * Checks the statistics panels against values that the tests put into the students' stored stats.
 * Most go through the button of the panel and its tabs, while the last asks the triggers for a
 * panel directly. Since the game runs on between setting a value and reading it, the tests look
 * for pieces of a number as well as whole ones.
 */
#include "game/characters/stats/student_stats_store.h"
#include "game/characters/students/student_data.h"
#include "game/characters/students/students_repository.h"
#include "game/missions/statistics/area_panel/area_statistics_model.h"
#include "game/missions/statistics/student_panel/students_statistics_model.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

class Statistics : public PlayTest {
protected:
    void Open() {
        TapWhenReady("statisticsButton");
        Until("roomsTab");
    }

    // Gives each student of the class the same value, so that the class average is that value too.
    // A class without students is left as it is.
    void SetStat(ClassId id, StudentStatKind kind, float value) {
        for (const Guid student : Get<IStudentData>().StudentsByClassId(id)) {
            Get<IStudentPersistenceRepository>().ByIdOrCreate(student).SetStat(kind, value);
        }
    }
};

TEST_F(Statistics, ShowsLiveAveragesOfUnlockedStats) {
    StartLevel(PreparedSavegame().TutorialsDone().WithClassrooms(2).ToJson());
    Open();
    EXPECT_TRUE(Sees("Class A"));
    SetStat(ClassGlossary::FirstSchool_A, StudentStatKind::Science, 7.25F);
    SetStat(ClassGlossary::FirstSchool_B, StudentStatKind::Science, 80.25F);
    Wait(1);
    EXPECT_TRUE(Sees("7.2"));

    Tap("schoolTab");
    Wait(0.1);
    // Between 7.25 and 80.25 the middle is 43.75, hence "43."; the later digits are left open.
    for (const char* text : {"Science", "7.25", "80.", "43."}) {
        EXPECT_TRUE(Sees(text)) << text;
    }
    EXPECT_EQ(std::ranges::count(Texts(), "Class B"), 3) << "happiness and the two subjects that are taught";
}

TEST_F(Statistics, KeepsItsTabAndClassAndWrapsAround) {
    StartLevel(PreparedSavegame().TutorialsDone().FullyBuilt().ToJson());
    Open();
    // One step back from Class A, the first, wraps to Class F, the last.
    Tap("previousButton");
    EXPECT_TRUE(Sees("Class F"));
    Tap("roomsTab");
    Tap("statisticsPanel/closeButton");

    // The panel was closed on the rooms tab, with Class F chosen on the other, and both must
    // outlive the closing.
    Open();
    EXPECT_TRUE(Sees("Whole school"));
    EXPECT_TRUE(Sees("100%"));
    Tap("studentsTab");
    EXPECT_TRUE(Sees("Class F"));
    TapWhenReady("nextButton");
    EXPECT_TRUE(Sees("Class A"));
}

TEST_F(Statistics, TheGaugeExplainsItsBonusForFourSeconds) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    Wait(2);
    SetStat(ClassGlossary::FirstSchool_A, StudentStatKind::Happiness, 86.9F);
    Tap("happinessButton");
    Wait(1.1);
    EXPECT_TRUE(Sees("86"));
    EXPECT_TRUE(Sees("20%"));
    // Together with the 1.1 seconds above this makes 4.6 since the tap, just past the four.
    Wait(3.5);
    EXPECT_FALSE(Sees("Study bonus"));
}

TEST_F(Statistics, ThePanelsOfOneAreaAndOneStudentWorkWhenAskedFor) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    Get<AreaStatisticsTrigger>().ShowArea(AreaGlossary::Classroom1);
    Until("nextButton");
    EXPECT_TRUE(Sees("Class: classroom-1"));
    EXPECT_TRUE(Sees("Reading Desks"));
    Tap("nextButton");
    EXPECT_FALSE(Sees("Class: classroom-1"));

    const auto& students = Get<IStudentsRepository>().VisibleStudents();
    // Two students are needed, as the next button has to lead from the first to the second.
    Until([&] { return students.Count() > 1; });
    Get<StudentsStatisticsTrigger>().ShowStudent(students[0]->EntityId);
    TapWhenReady("nextButton");
    EXPECT_TRUE(Sees(students[1]->EntityId.ToString()));
    Get<IStudentsRepository>().RemoveAllStudentViews();
    Wait(1);
    EXPECT_FALSE(Sees("Total Study Bonus"));
}

}  // namespace
}  // namespace homeroom
