// Only a debug build has these tools.
#ifdef DEBUG

#include "game/characters/students/students_repository.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/progress/progress_model.h"
#include "platform/files/preferences.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/debug/console/debug_console.h"
#include "ui/screen/safe_area_helper.h"

namespace homeroom {
namespace {

// Each test starts in a level loaded from a prepared savegame with the tutorials done, so no
// tutorial stands between a test and the console.
class DebugTools : public PlayTest {
protected:
    void SetUp() override { StartLevel(PreparedSavegame().TutorialsDone().Rich().ToJson()); }

    void OpenConsoleAt(std::string_view category) {
        Key("F1");
        TapWhenReady(category);
    }

    // Sends the number as single key presses, since Key takes one key at a time. Return ends the
    // entry.
    void Type(const std::string& option, std::string_view number) {
        TapWhenReady(option + "/editButton");
        for (const char key : number) {
            Key(std::string(1, key));
        }
        Key("Return");
        Wait(0.1);
    }

    void ChooseInSavegamesPanel(std::string_view button) {
        TapWhenReady("savegamesButton");
        TapWhenReady(button);
        // Without this pause, UntilLevel could be satisfied by the level that is still on show
        // before the load begins.
        Wait(0.1);
        UntilLevel();
    }
};

TEST_F(DebugTools, EveryOptionRuns) {
    ExpectError("Cheat Error");
    ExpectError("No BrenloxId");  // Linking an account needs the identity server.
    // The console is looked up anew on each pass and the option is copied, because running an
    // option may reload the game and replace both.
    for (size_t index = 0; index < Get<DebugConsole>().Options().size(); ++index) {
        const CheatOption option = Get<DebugConsole>().Options()[index];
        SCOPED_TRACE(option.Name);
        if (option.Category == "Crash Reporting" && option.Name != "LogError") {
            EXPECT_THROW(option.Run(), Exception);
            continue;
        }
        // An option need not have all three callbacks, so each is checked before its call.
        if (option.Read) option.Read();
        if (option.Step) option.Step(1);
        if (option.Run) option.Run();
        Wait(0.2);
        UntilLevel();
    }
    // The safe area is set through a static call, so a value left by an option would outlast this
    // test.
    SafeAreaHelper::SetTestSafeArea(std::nullopt);
}

TEST_F(DebugTools, NumbersAreSteppedOrTypedAndNegativeAbsencesIgnored) {
    OpenConsoleAt("Currencies");
    Type("Cash", "1.5E3");
    Tap("Cash/moreButton");
    EXPECT_EQ(Cash(), 11'500);
    // Two dashes are no number, so the cash stays at 11,500.
    Type("Cash", "--");
    EXPECT_EQ(Cash(), 11'500);

    Tap("IdleCash");
    Type("OfflineHours", "2");
    // The negative entry is dropped: two hours are 7,200 seconds, where adding -5 would show 7195.
    Type("OfflineSeconds", "-5");
    EXPECT_TRUE(Sees("7200"));
    Tap("ConfirmTime/runButton");
    Key("F1");
    Wait(1);
    EXPECT_TRUE(Sees("Collect"));
    EXPECT_TRUE(Sees("60 | AVG: 60"));
}

TEST_F(DebugTools, EachPreparedSavegamePlays) {
    for (const auto& [name, students, school] : {std::tuple{"after-tutorials", 9, SchoolGlossary::FirstSchool},
                                                 {"first-school-built", 54, SchoolGlossary::FirstSchool},
                                                 {"second-school", 9, SchoolGlossary::SecondSchool}}) {
        SCOPED_TRACE(name);
        ChooseInSavegamesPanel(name);
        EXPECT_EQ(Get<IProgressModel>().CurrentSchoolId().Value(), school);
        // Students appear over time, so the count is polled until it matches exactly.
        Until([this, count = students] { return Get<IStudentsRepository>().VisibleStudents().Count() == count; });
    }
}

TEST_F(DebugTools, QuickLoadRestoresTheQuickSaveOrStartsOver) {
    ChooseInSavegamesPanel("quickSaveButton");
    const double saved = Cash();
    // Makes the running game differ from the quick save, so an unchanged balance cannot pass for a
    // restored one.
    Get<ICheatCashPersistence>().SetCash(1);
    Tap("quickLoadButton");
    Wait(0.1);
    UntilLevel();
    EXPECT_EQ(Cash(), saved);

    ExpectError("JsonParsing");
    // With the key gone there is nothing to parse, which logs the expected error and leads to the
    // starting cash.
    Get<files::Preferences>().DeleteKey("QuickSave");
    ChooseInSavegamesPanel("quickLoadButton");
    EXPECT_EQ(Cash(), CashSavegame().Cash);
}

using DebugConsoleInANewGame = PlayTest;

TEST_F(DebugConsoleInANewGame, SkipsTheIntroductionFromAboveItsInputBlocker) {
    StartNewGame();
    Wait(3);
    Key("F1");
    TapWhenReady("Tutorial");
    TapWhenReady("SkipIntroductionTutorial/runButton");
    Tap("debugConsole/closeButton");
    Until("statisticsButton");
    Until("shopButton");
}

// The move from previous to current gives the direction: 20 to 21 goes up to 30, and 20 to 19 goes
// down to 10. Past an end, 30 to 31 wraps to 10 with loop and stays at 30 without it. A listed
// value is kept, even when it skips a neighbour, as in 10 to 30.
TEST(ClampValue, StepsToTheNeighbourInASparseList) {
    constexpr std::array ids{10, 20, 30};
    for (const auto& [previous, current, loop, expected] : {std::tuple{20, 21, true, 30},
                                                            {20, 19, true, 10},
                                                            {30, 31, true, 10},
                                                            {10, 9, true, 30},
                                                            {30, 31, false, 30},
                                                            {10, 30, true, 30}}) {
        EXPECT_EQ(ClampValue(previous, current, ids, loop), expected) << previous << " to " << current;
    }
}

}  // namespace
}  // namespace homeroom

#endif
