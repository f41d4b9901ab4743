/*
 * Offers named savegames for a run to begin with. Each entry of the table pairs a name with a
 * function that builds the JSON, so only the chosen savegame is ever built. Named finds the entry,
 * and its Start writes the text into the driver's data folder before the game comes up.
 */
#include "random_play/starting_points.h"

#include <fmt/format.h>

#include "platform/files/file_system.h"
#include "playtest/driver.h"
#include "support/prepared_savegame.h"

namespace homeroom::playtest {
namespace {

using enum TutorialType;

constexpr double ReputationForEverything = 5000;

// Completes every tutorial except those listed. For Rich, the four named ones stay open and all
// others are done, so those four are still ahead of the player.
PreparedSavegame Before(std::initializer_list<TutorialType> open) {
    PreparedSavegame savegame;
    for (TutorialSavegame& tutorial : savegame.Data().TutorialPoolSavegame.Tutorials) {
        tutorial.IsCompleted = std::ranges::count(open, tutorial.TutorialId) == 0;
    }
    return savegame;
}

std::string Spoilt() {
    return PreparedSavegame().Rich().WithReputation(ReputationForEverything).ToJson();
}

std::string Rich() {
    return Before({StatisticsTutorial, AdBoostTutorial, StaffTutorial, JanitorTutorial})
        .Rich()
        .WithReputation(200)
        .ToJson();
}

std::string FullyBuilt() {
    return PreparedSavegame().TutorialsDone().FullyBuilt().WithReputation(400).ToJson();
}

std::string SecondSchool() {
    return PreparedSavegame().TutorialsDone().WithClassrooms(3).InSecondSchool().Rich().WithReputation(300).ToJson();
}

std::string AboutToPrestige() {
    return Before({SwitchSchoolsTutorial, SwitchSchoolsTutorial2, PrestigeSchoolsTutorial, PrestigeSchoolsTutorial2})
        .FullyBuilt()
        .Rich()
        .WithReputation(ReputationForEverything)
        .ToJson();
}

// These names are what the command line accepts, matched exactly and with their case.
constexpr StartingPoint Points[] = {
    {"fresh", nullptr},    {"spoilt", Spoilt},       {"rich", Rich},
    {"built", FullyBuilt}, {"second", SecondSchool}, {"prestige", AboutToPrestige},
};

}  // namespace

std::span<const StartingPoint> StartingPoint::All() {
    return Points;
}

const StartingPoint& StartingPoint::Named(std::string_view name) {
    const auto* point = std::ranges::find(Points, name, &StartingPoint::Name);
    if (point != std::end(Points)) return *point;
    // All() supplies the names, so a new row in the table shows up in this message by itself.
    throw ArgumentException(fmt::format("The starting points are: {}.",
                                        fmt::join(All() | std::views::transform(&StartingPoint::Name), ", ")));
}

void StartingPoint::Start(Driver& driver) const {
    // Has to come before the start, so that the game finds the file. With a null Savegame nothing
    // is written, and whatever the folder holds stays.
    if (Savegame) files::DiskFileSystem(driver.DataFolder()).Write("savegame.json", Savegame());
    driver.Start();
}

}  // namespace homeroom::playtest
