/*
 * Runs the shipped school, progress and item content through the code that loads it, and checks
 * that the result is playable. The route tests turn schedules into one list of areas per class and
 * look for clashes. The content tests damage a valid school file, or compare its reputation
 * demands with what an exam can yield. The import tests feed small tables to the importer and
 * check both the items built and the errors raised.
 */
#include "platform/json/content.h"

#include <set>

#include <gmock/gmock.h>

#include "game/school_day/progress/progress_config.h"
#include "game/school_day/schedules/schedule_calculator.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/tables/area_data_importer.h"
#include "platform/base/assets.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

using namespace AreaGlossary;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Slot = ScheduleSlot;

std::vector<ClassRoute> RoutesOf(const SchoolConfig& school, const ScheduleDto& schedule) {
    return ScheduleCalculator::CalculateScheduleRoutes(schedule, school.Schedules.ScheduleSlotsToAreas);
}

// Walks each route period by period. A route has one area per schedule entry, so its index serves
// as the period, and two classes clash when they produce the same pair of period and area.
void ExpectEveryClassInEveryClassroomAndNeverTwo(const SchoolConfig& school, const ScheduleDto& schedule) {
    const auto& classrooms = school.Areas.Classrooms;
    // With N classes just the first N classrooms are in use, so a class that strays into a later
    // one fails the comparison below, as does one that misses a room. The schedule must not have
    // more classes than the school has classrooms.
    const std::set<AreaId> inUse(classrooms.begin(), classrooms.begin() + std::ssize(schedule.ClassIds));
    std::set<std::pair<size_t, AreaId>> taken;
    for (const ClassRoute& route : RoutesOf(school, schedule)) {
        ASSERT_EQ(route.Areas.size(), schedule.ScheduleEntries.size());
        std::set<AreaId> visited;
        for (size_t period = 0; period < route.Areas.size(); ++period) {
            const AreaId area = route.Areas[period];
            // Areas other than classrooms may hold several classes at once, so they count neither
            // as visited nor as taken.
            if (std::ranges::count(classrooms, area) == 0) continue;
            visited.insert(area);
            // The insertion reports false when another class already has this room in this period.
            EXPECT_TRUE(taken.emplace(period, area).second) << area.ToString();
        }
        EXPECT_EQ(visited, inUse) << route.ClassId.ToString();
    }
}

TEST(Routes, EveryClassVisitsEveryClassroomAndNoTwoShareOne) {
    const auto schools = SchoolCollectionConfig::Load();
    for (const SchoolConfig& school : schools.Schools) {
        for (const ScheduleDto& schedule : school.Schedules.Schedules) {
            ExpectEveryClassInEveryClassroomAndNeverTwo(school, schedule);
        }
    }
}

TEST(Routes, TheFixedTimetablesAreForFourOrSixClassesOfTheFirstSchool) {
    const auto schools = SchoolCollectionConfig::Load();
    const auto doubleLoop = [](const SchoolConfig& school, ClassroomCount count) {
        // The schedule is a copy, so setting the special case leaves the loaded school as it was
        // for the next count.
        ScheduleDto schedule = school.Schedules.ScheduleByClassroomCount(count);
        schedule.OptimizedClassSequence = {Slot::DoubleLoopSpecialCase};
        return schedule;
    };
    const SchoolConfig &first = schools.Schools[0], &second = schools.Schools[1];

    ExpectEveryClassInEveryClassroomAndNeverTwo(first, doubleLoop(first, ClassroomCount::Count4));
    ExpectEveryClassInEveryClassroomAndNeverTwo(first, doubleLoop(first, ClassroomCount::Count6));
    // The special case is refused for five classes even in the first school, and for six classes
    // in the second, so both the count and the school have to fit.
    EXPECT_THROW(RoutesOf(first, doubleLoop(first, ClassroomCount::Count5)), InvalidOperationException);
    EXPECT_THROW(RoutesOf(second, doubleLoop(second, ClassroomCount::Count6)), InvalidOperationException);
}

TEST(Routes, ASequenceReordersOnlyTheGroupThatHoldsAllOfIt) {
    const SchoolConfig school = SchoolCollectionConfig::Load().Schools.front();
    ScheduleDto schedule{
        .ScheduleEntries = {{Slot::Class1, {}}, {Slot::Class2, {}}, {Slot::Class3, {}}, {Slot::GoHome, {}}},
        .ClassIds = {ClassGlossary::FirstSchool_C, ClassGlossary::FirstSchool_A, ClassGlossary::FirstSchool_B},
        .OptimizedClassSequence = {Slot::Class3, Slot::Class1, Slot::Class2}};
    // The three class slots form one group that holds the whole sequence, so the lessons follow
    // it: rooms 3, 1, 2. GoHome is outside that group and stays last.
    EXPECT_THAT(RoutesOf(school, schedule)[2].Areas, ElementsAre(Classroom3, Classroom1, Classroom2, BusStop));

    // Class3 and GoHome do not share a group, so no group holds the whole sequence and it changes
    // nothing.
    schedule.OptimizedClassSequence = {Slot::Class3, Slot::GoHome};
    EXPECT_THAT(RoutesOf(school, schedule)[0].Areas, ElementsAre(Classroom2, Classroom3, Classroom1, BusStop));

    // Indexing the map adds an entry for None with a default interval. No group covers that slot,
    // so the calculation throws instead of leaving the period out.
    schedule.ScheduleEntries[Slot::None];
    EXPECT_THAT([&] { RoutesOf(school, schedule); },
                ThrowsMessage<ArgumentOutOfRangeException>(HasSubstr("No grouping found for scheduleSlot: None")));
}

TEST(SchoolContent, ASchoolThatCouldNotRunItsDayIsRefused) {
    // Each case replaces one piece of text in a valid file and names a part of the message
    // expected for it. The text in From must match the file exactly, spaces included, or nothing
    // is replaced and no exception comes.
    const struct {
        std::string_view From, To, Rule;
    } faults[] = {
        {R"("Count5")", R"("Count9")", "No Schedule for this class count setup Count5"},
        {R"("Areas": ["cafeteria-1"])", R"("Areas": ["bus-stop"])", "Count0 has no period in cafeteria-1"},
        {R"("Areas": ["hallway-1"])", R"("Areas": ["wc-1"])", "Count1 has no period in hallway-1"},
        {R"("Literature")", R"("Happiness")", "classroom-1 needs a subject"},
        {R"("StatsDeliveryCooldown": 3600)", R"("StatsDeliveryCooldown": 7)", "must divide an hour"},
    };
    for (const auto& fault : faults) {
        const auto file = text::Replace(assets::Read("config/schools/first-school.json"), fault.From, fault.To);
        // The rules are applied during deserialization itself, so a faulty school never reaches
        // the caller as an object.
        EXPECT_THAT([&] { json::Deserialize<SchoolConfig>(file); }, ThrowsMessage<Exception>(HasSubstr(fault.Rule)));
    }
}

TEST(SchoolContent, EveryGoalCanBeReachedByAnExam) {
    constexpr int bestExam = 600;
    const auto progress = json::LoadAsset<ProgressConfig>("config/progress.json");
    const auto schools = SchoolCollectionConfig::Load();
    for (const SchoolConfig& school : schools.Schools) {
        EXPECT_LT(school.UnlockReputation, bestExam);
        for (int level = 1; level < progress.MaxPrestigeLevel(school.SchoolId); ++level) {
            // The needed reputation is cumulative, so the step to the next level is the difference
            // from the level before. Each step must lie strictly between 100 and 600.
            const int offset = progress.GetReputationNeededForNextLevel(school.SchoolId, level - 1);
            EXPECT_THAT(progress.GetReputationNeededForNextLevel(school.SchoolId, level) - offset,
                        testing::AllOf(testing::Gt(100), testing::Lt(bestExam)));
        }
        // Starts at 1 because the first classroom is not checked. With one room built the second
        // must need less than 100 reputation, with two built the third less than 200.
        for (size_t built = 1; built < school.Areas.Classrooms.size(); ++built) {
            const auto& next = school.Areas.ConstructableAreaDescriptionById(school.Areas.Classrooms[built]);
            EXPECT_LT(next.Reputation, 100.0 * built);
        }
    }
}

// Puts the header in front, so callers pass bare data rows in that column order, each ending with
// a newline.
std::vector<UpgradeableAreaItemDataObject> Import(const std::string& rows) {
    const auto table =
        json::ParseTable<ClassroomDataEntity>("ItemId,ItemOrder,Name,Level,Cost,IsGems,GainPerTick\n" + rows);
    return AreaDataImporter::ImportClassroom(table, Classroom5, StudentStatKind::Math);
}

TEST(ItemImport, RowsInAnyOrderBecomeTheLevelsOfTheirItems) {
    // The rows of item 8 are split by one of item 1 and have level 1 before level 0. They also
    // disagree on the order, 2 against 9, and 2 is the one expected. Item 8 still comes first in
    // the result, although its id and order are the higher ones.
    const auto items = Import("8,2,Shelf,1,30,false,0.5\n1,1,Desk,1,0,false,1\n8,9,Shelf,0,0,false,0\n");

    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].AreaItemId, AreaItemId(8, Classroom5));
    EXPECT_EQ(items[0].ItemOrder, 2);
    EXPECT_EQ(items[0].Levels.size(), 2U);
    EXPECT_EQ(items[0].Levels.at(1).StatGainPerTick, (StatGains{{StudentStatKind::Math, 0.5F}}));
}

TEST(ItemImport, ContradictoryRowsAreRefused) {
    // Each row is added after a valid level 1 row of the same item: a second level 1, a jump from
    // 1 to 3, a switch of currency between levels, and a cost with a fraction.
    const std::pair<std::string, std::string> faults[] = {{"1,1,Desk,1,5,false,1\n", "occurs twice"},
                                                          {"1,1,Desk,3,5,false,1\n", "gap"},
                                                          {"1,1,Desk,2,5,true,1\n", "the same at every level"},
                                                          {"1,1,Desk,2,5.5,false,1\n", "whole number"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Import("1,1,Desk,1,0,false,1\n" + fault.first); },
                    ThrowsMessage<Exception>(HasSubstr(fault.second)));
    }
}

TEST(ItemImport, EachSchoolGetsItsOwnTables) {
    const auto data = AreaDataImporter::ImportAll(SchoolCollectionConfig::Load());
    // Reads the first stat that item 1 raises at level 1 in the area. The gains must not be empty,
    // since the iterator is dereferenced unchecked.
    const auto gain = [&](AreaId area) { return data.GetStatGainValuesPerTick({1, area}, 1).begin()->first; };

    EXPECT_EQ(gain(Classroom1), StudentStatKind::Literature);
    EXPECT_EQ(gain(School002Classroom1), StudentStatKind::ComputerScience);
    EXPECT_EQ(gain(School002WC1), StudentStatKind::Happiness);
}

}  // namespace
}  // namespace homeroom
