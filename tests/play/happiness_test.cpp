/*
 * Plays school days in a running game and measures how happy the students stay. A shared watcher
 * advances the game in half-second looks until the day's end is announced, notes the students'
 * average happiness at a look, and returns the figures. The balance tests start a level from a
 * prepared savegame, play one day whose figures are dropped, and hold the second day against
 * bounds on the green and frowning shares. The last two tests do without the watcher: one pushes a
 * single student's happiness down and follows the trip to the cafeteria, the other lets twenty
 * minutes pass and judges litter and reputation.
 */
#include <fmt/ranges.h>

#include "game/areas/facilities/facilities_config.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

// Looks are evenly spaced, so a share of looks stands for a share of the time students are at
// school.
constexpr double LookInterval = 0.5;
// A cap, not a length: at 0.5 seconds a look it allows 660 looks before the watcher gives up.
constexpr double LongestDaySeconds = 330;
/// Where the gauge turns green and smiles, and where it frowns.
constexpr float Green = 60;
constexpr float Frown = 40;

/// The students' average happiness over one school day, as the gauge shows it.
struct HappinessOverADay {
    /// One a look, while students are at school.
    std::vector<float> Averages;
    /// The average of each game hour's looks, by hour.
    std::map<int, std::vector<float>> ByHour;
    /// Students sent to the cafeteria by their unhappiness, outside the lunch break.
    std::set<Guid> SentToCafeteria;
    // The highest litter count met at a look; looks without visible students are not counted.
    int MostLitter = 0;

    // The bound is inclusive: with averages of 70, 60, 50 and 65, the share at 60 is 0.75. Without
    // a single look the share is 0, so the lower bounds in the tests fail rather than pass on no
    // data.
    double ShareAtLeast(float happiness) const {
        if (Averages.empty()) return 0;
        return static_cast<double>(std::ranges::count_if(Averages, [&](float each) { return each >= happiness; })) /
               static_cast<double>(Averages.size());
    }

    float Lowest() const { return Averages.empty() ? 0 : std::ranges::min(Averages); }

    std::string Describe() const {
        std::string text;
        for (const auto& [hour, looks] : ByHour) {
            // An hour enters the map only together with its first look, so the division below
            // never meets an empty list.
            const float sum = std::accumulate(looks.begin(), looks.end(), 0.0F);
            text += fmt::format("{:02}:00 {:.0f}%  ", hour, sum / static_cast<float>(looks.size()));
        }
        // Frowning is the rest of the looks that reach 40: a share of 0.9 at or above it prints as
        // 10%.
        return text + fmt::format(
                          "| green {:.0f}% and frowning {:.0f}% of the day, lowest {:.0f}%, {} sent to the "
                          "cafeteria, litter {} at most",
                          100 * ShareAtLeast(Green), 100 - 100 * ShareAtLeast(Frown), Lowest(), SentToCafeteria.size(),
                          MostLitter);
    }
};

class Happiness : public PlayTest {
protected:
    /// Plays to the end of the current or coming day.
    HappinessOverADay WatchDay() {
        HappinessOverADay day;
        bool isOver = false;
        rx::CompositeDisposable watch;
        // Also tied to the fixture's subscriptions, so the watch is released even if a wait leaves
        // this method early.
        watch.AddTo(_subscriptions);
        Get<IDailyCycleModel>().EndDay().Subscribe([&] { isOver = true; }).AddTo(watch);
        const auto& students = Get<IStudentsRepository>().VisibleStudents();
        const auto& stores = Get<IStudentPersistenceRepository>();
        const auto& areas = Get<IQuorvelAreasModel>();
        const auto& schedule = Get<IQuorvelSchedule>();
        for (double seconds = 0; !isOver && seconds < LongestDaySeconds; seconds += LookInterval) {
            Wait(LookInterval);
            // Time still runs towards the cap here, but no average is taken, so the empty school
            // before and after the day does not weigh on the shares.
            if (students.IsEmpty()) continue;
            for (const auto& student : students) {
                // The cafeteria as an override during a class period tells a student sent by need
                // from one at lunch. The set keeps a student once, however many looks the trip
                // lasts.
                const auto override = student->Character.CurrentOverridingIntention().Value();
                if (override == areas.CafeteriaId() && schedule.IsClassPeriodActive().Value())
                    day.SentToCafeteria.insert(student->EntityId);
            }
            // Of all the day's students, those gone home too: the last few to leave are not the school.
            float sum = 0;
            for (const auto& student : stores.Elements()) {
                sum += student->GetStat(StudentStatKind::Happiness).Value();
            }
            const float average = sum / static_cast<float>(stores.Elements().Count());
            day.Averages.push_back(average);
            day.ByHour[Get<IGameTimeProvider>().CurrentTime().Value().TimeOfDay().Hours()].push_back(average);
            day.MostLitter = std::max(day.MostLitter, Get<IJanitorsTrashModel>().ActiveTrashLocations().Count());
        }
        // A day that ran into the cap fails the test but still returns its figures, so the later
        // messages can show them.
        EXPECT_TRUE(isOver);
        // The callback writes to a local variable, so it has to be gone before this method
        // returns.
        watch.Dispose();
        // A second call in the same test replaces the property, so the report keeps the last day
        // watched.
        RecordProperty("happiness", day.Describe());
        return day;
    }
};

class HappinessInEverySchool : public Happiness, public testing::WithParamInterface<SchoolId> {};

TEST_P(HappinessInEverySchool, IsMostlyGreenWhenFullyBuilt) {
    StartLevel(PreparedSavegame().TutorialsDone().InSchool(GetParam()).FullyBuilt().ToJson());
    WatchDay();
    const HappinessOverADay day = WatchDay();
    EXPECT_GE(day.ShareAtLeast(Green), 0.6) << day.Describe();
    // Put the other way round, at most a quarter of the looks may fall below 40.
    EXPECT_GE(day.ShareAtLeast(Frown), 0.75) << day.Describe();
    EXPECT_GE(day.Lowest(), 20) << day.Describe();
}

INSTANTIATE_TEST_SUITE_P(Happiness, HappinessInEverySchool,
                         testing::Values(SchoolGlossary::FirstSchool, SchoolGlossary::SecondSchool),
                         [](const auto& info) {
                             std::string name(info.param.Value());
                             // Test names may hold only letters, digits and underscores, so a dash
                             // in the school's id would be refused.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST_F(Happiness, AFirstSchoolDipsInLessonsAndRecoversAtTheBreaks) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    WatchDay();
    const HappinessOverADay day = WatchDay();
    EXPECT_GE(day.ShareAtLeast(Frown), 0.9) << day.Describe();
    EXPECT_GT(day.ShareAtLeast(Green), 0.25) << day.Describe();
    // Below 1 means that at least one look fell under 60: a school that stays green all day fails
    // as well.
    EXPECT_LT(day.ShareAtLeast(Green), 1) << day.Describe();
}

TEST_F(Happiness, AnUnhappyStudentIsSentToEatAndComesBackFromAMeal) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const auto& schedule = Get<IQuorvelSchedule>();
    Until([&] { return schedule.IsClassPeriodActive().Value(); }, LongestDaySeconds);
    const auto student = *Get<IStudentsRepository>().VisibleStudents().begin();
    // Just below where the content calls a student unhappy.
    const auto& thresholds = Get<StudentStatThresholdConfig>();
    const auto happiness = student->StudentStat.GetStatByKind(StudentStatKind::Happiness);
    const float unhappy = *thresholds.GetLowerThresholdForStatKind(StudentStatKind::Happiness);
    // The change is relative, so the present value is subtracted: with a threshold of 40 and a
    // happiness of 70 it is 40 - 1 - 70 = -31, which lands on 39.
    student->StudentStat.ModifyStatBy(StudentStatKind::Happiness, unhappy - 1 - happiness.Value());

    const auto override = student->Character.CurrentOverridingIntention();
    Until([&] { return override.Value() == AreaGlossary::Cafeteria1; }, 5);
    // The override is cleared when the meal is over, so happiness is read only after this wait.
    Until([&] { return !override.Value(); }, 60);
    EXPECT_GE(happiness.Value(), *thresholds.GetFulfillmentThresholdForStatKind(StudentStatKind::Happiness));
    Until([&] { return student->Character.CurrentArea().Value() != AreaGlossary::Cafeteria1; }, 30);
}

// Someone who only watches the school after the introductions, before there is a janitor: it must not go downhill.
TEST_F(Happiness, AWatchedFirstSchoolHoldsItsGround) {
    constexpr double Minutes = 60;
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const auto& litter = Get<IJanitorsTrashModel>().ActiveTrashLocations();
    std::vector<int> litterEachTenMinutes;
    std::vector<double> exams;
    double reputation = Reputation();
    for (double seconds = LookInterval; seconds <= 20 * Minutes; seconds += LookInterval) {
        Wait(LookInterval);
        // Halves are exact in floating point, so the remainder is exactly 0 at 600 and at 1200
        // seconds and the list ends with two entries.
        if (std::fmod(seconds, 10 * Minutes) == 0) litterEachTenMinutes.push_back(litter.Count());
        // The exchange stores the new reputation and hands back the old one, so a rise from 5 to 7
        // is noted as 2.
        if (Reputation() != reputation) exams.push_back(Reputation() - std::exchange(reputation, Reputation()));
        for (const std::string_view exit : {"closeButton", "okButton", "tapToClose"}) {
            if (CanTap(exit)) Tap(exit);
        }
    }
    const std::string figures = fmt::format("litter {}, exams {}", litterEachTenMinutes, exams);
    RecordProperty("watched", figures);
    EXPECT_LE(litterEachTenMinutes.front(), 4) << figures;
    EXPECT_LT(litterEachTenMinutes.back(), Get<FacilitiesConfig>().MaxAmountOfTrashItems) << figures;
    // This also holds for an empty list, so a reputation that never moved passes.
    EXPECT_THAT(exams, testing::Each(testing::Ge(0))) << figures;
}

}  // namespace
}  // namespace homeroom
