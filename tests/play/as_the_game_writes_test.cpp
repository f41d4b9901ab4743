/*
 * Starts the game from savegames prepared in code and checks that what the game writes or pays is
 * taken as it is. One test walks a table of cases: a case changes a prepared savegame, the fixture
 * writes it to disk and starts the game from it, and the case's play function then drives the
 * running game and checks models, HUD texts or logged errors. The change has to come before the
 * start, since the game loads the file then. The cases share one data folder, so savegames are
 * cleared between them while the preferences stay.
 */
#include <filesystem>
#include <set>

#include "app/savegame/savegame.h"
#include "core/formatting/number_formatter.h"
#include "game/economy/boosts/boost_persistence.h"
#include "game/economy/boosts/boost_pool.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/exams/exams_persistence.h"
#include "game/school_day/reputation/reputation_model.h"
#include "platform/files/preferences.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/hud/hud_view.h"

namespace homeroom {
namespace {

// A school day takes seven minutes.
constexpr double LongerThanADay = 450;

class AsTheGameWrites : public PlayTest {
protected:
    /// Starts again with this savegame as the only file.
    void StartAgainFrom(const PreparedSavegame& savegame) {
        // A missing preferences file counts as a first start, in which acceptButton has to be
        // tapped before the level appears. This is asked before Start(), because the started game
        // may write the file.
        const bool isFirstStart = !std::filesystem::exists(DataFolder() / "preferences.json");
        ClearSavegames();
        WriteFile("savegame.json", savegame.ToJson());
        Start();
        if (isFirstStart) TapWhenReady("acceptButton");
        UntilLevel();
    }

    std::string Counter() { return Get<HudView>().CashHudView.GetString("text"); }
};

// Each case is something that the game itself writes or pays, and that it has to take as it is.
TEST_F(AsTheGameWrites, WhatTheGameWritesLoadsAndWhatItPaysShowsAtOnce) {
    // The captures are by value, because the returned function runs in the loop below, long after
    // this call has ended.
    const auto boughtBoost = [this](double factor, int64_t seconds) {
        return [=, this](PreparedSavegame& savegame) {
            // As the debug console's boosts write it, just before the start.
            BoostSavegame boost{.ActiveTime = seconds, .Factor = factor};
            // Read when the case is prepared, not when the table is built. The whole ActiveTime
            // still lies ahead at the start, which matters most for the boost of ten seconds.
            boost.StartTimestamp.SetTime(Options().Start.UtcStart);
            savegame.Data().BoostPoolSavegame.BoostSavegames = {boost};
        };
    };
    const auto isBoostedBy = [this](double factor) {
        return [this, factor] {
            EXPECT_EQ(Get<ISavegame>().Record<BoostPoolSavegame>().BoostSavegames.size(), 1U);
            EXPECT_EQ(Get<IBoostInformationProvider>().BoostFactor().Value(), factor);
        };
    };
    const struct {
        std::string_view What;
        std::function<void(PreparedSavegame&)> Prepare;
        std::function<void()> Play;
        std::string_view ErrorLogged;
    } cases[] = {
        {"three days until the exam",
         [](PreparedSavegame& savegame) { savegame.School().ExamsSavegame.RemainingDaysUntilExam = 3; },
         [this] {
             int dayEnds = 0;
             // -1 means that no exam was seen yet, since 0 would be a valid count of day ends.
             int dayEndsAtTheFirstExam = -1;
             rx::CompositeDisposable watch;
             Get<IDailyCycleModel>().EndDay().Subscribe([&] { ++dayEnds; }).AddTo(watch);
             Get<IReputationModel>()
                 .Reputation()
                 .Subscribe([&](double reputation) {
                     if (reputation > 0 && dayEndsAtTheFirstExam < 0) dayEndsAtTheFirstExam = dayEnds;
                 })
                 .AddTo(watch);
             Until([&] { return dayEndsAtTheFirstExam >= 0; }, 3 * LongerThanADay);
             // The reputation first rises while the third day is ending, before this counter has
             // heard of that end, so it still stands at 2.
             EXPECT_EQ(dayEndsAtTheFirstExam, 2) << "the exam is at the third day's end";
             EXPECT_EQ(Get<IExamsPersistence>().RemainingDaysUntilExam().Value(), 1) << "and then daily";
             // Both subscribers write to locals of this lambda, so they have to go before it
             // returns.
             watch.Dispose();
         },
         {}},
        {"the console's boost of 7 for a minute", boughtBoost(7, 60), isBoostedBy(7), {}},
        {"the console's boost of 50 for two minutes", boughtBoost(50, 120), isBoostedBy(50), {}},
        {"the console's boost of 1000 for ten seconds", boughtBoost(1000, 10), isBoostedBy(1000), {}},
        {"the cash counter right after Collect",
         [](PreparedSavegame&) {},
         [this] {
             StopClock();
             Away(3 * Hour);
             Until("collectIdleCashButton");
             // Once the counter has been sampled, a gain flashes.
             Wait(2);
             const double before = Cash();
             Tap("collectIdleCashButton");
             const double paid = Cash() - before;
             // A failed ASSERT leaves just this lambda, and the loop goes on with the next case.
             ASSERT_GT(paid, 0);
             Wait(0.3);
             EXPECT_EQ(Counter(), NumberFormatter::MinifyFormat(Cash()));
             std::set<std::string> flashes;
             // Thirty samples cover three seconds. The set merges a text seen in several samples,
             // while a payment shown in parts would add further texts.
             for (int step = 0; step < 30; ++step) {
                 Wait(0.1);
                 for (const std::string& text : Texts()) {
                     if (text.starts_with('+')) flashes.insert(text);
                 }
             }
             EXPECT_EQ(flashes, std::set<std::string>{"+" + NumberFormatter::MinifyFormat(paid)}) << "in one flash";
         },
         {}},
#ifdef DEBUG
        {"an empty quick-load slot", [](PreparedSavegame&) {},
         [this] {
             Get<files::Preferences>().DeleteKey("QuickSave");
             // A copy, because the reload replaces the savegame that it is compared with.
             const std::string before = Get<ISavegame>().Id();
             TapWhenReady("savegamesButton");
             TapWhenReady("quickLoadButton");
             UntilReloaded();
             EXPECT_TRUE(Errors().HasLogged("JsonParsing"));
             EXPECT_NE(Get<ISavegame>().Id(), before) << "a new savegame";
         },
         "JsonParsing"},
#endif
    };
    for (const auto& [what, prepare, play, errorLogged] : cases) {
        SCOPED_TRACE(what);
        if (!errorLogged.empty()) ExpectError(std::string(errorLogged));
        // The next start is some time after the last run ends.
        ClearSavegames();
        PreparedSavegame savegame;
        savegame.TutorialsDone();
        prepare(savegame);
        StartAgainFrom(savegame);
        // An exception becomes a failure of this case and does not keep the later ones from
        // running.
        EXPECT_NO_THROW(play());
        EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace homeroom
