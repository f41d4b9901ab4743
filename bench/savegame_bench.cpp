/*
 * Times how long it takes to hand a large savegame to the background writer. The savegame is
 * filled once, before the timing, with random values from the loop's shared generator. Each
 * iteration then passes the same data to the file store under the same filename, and the flush and
 * the clean-up come after the timing.
 */
#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/composition/savegame_root.h"
#include "app/savegame/savegame_format.h"
#include "platform/files/file_store.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

// More of everything than a finished game has.
constexpr int ItemsPerArea = 20;
constexpr int TeachersPerSchool = 40;
constexpr int MissionBundles = 40;
constexpr int Decorations = 100;

// Needs a current Loop for the local time. Entries come into being through operator[], so the maps
// may start out empty.
void FillSchool(SchoolSavegame& school, Random& random) {
    for (const AreaId area : AreaGlossary::All) {
        school.ConstructableAreaSavegamePool.ConstructableAreas[area].ConstructionStartTime =
            Loop::Current().LocalNow().AddSeconds(-random.Next());
        school.DecoratedAreaCollectionSavegame.DecoratedAreas[area].Floor += random.Next(Decorations);
        // Item numbers start at 1, so the last one is ItemsPerArea itself.
        for (int item = 1; item <= ItemsPerArea; ++item) {
            school.UpgradeableAreasSavegame.ActiveAreas[area].Items[item].CurrentLevel = random.Next(100);
        }
    }
    for (int count = 0; count < TeachersPerSchool; ++count) {
        // A new Guid for each teacher makes a new entry each time, so the map grows by
        // TeachersPerSchool.
        StaffSavegame& teacher = school.StaffCollectionSavegame.StaffSavegames[Guid::NewGuid()];
        teacher.Name = "Teacher " + std::to_string(random.Next());
        teacher.StatBonusLevels = {{StudentStatKind::Happiness, random.Next(9)},
                                   {StudentStatKind::Geography, random.Next(9)}};
    }
}

void FillLateGame(SavegameData& data, Random& random) {
    data.TutorialPoolSavegame.AddMissingTutorials();
    for (const SchoolId school : SchoolGlossary::All) {
        FillSchool(data.SchoolCollectionSavegame.Schools[school], random);
    }
    for (int id = 0; id < MissionBundles; ++id) {
        // The outer braces make a list of one requirement, which then serves the mission twice and
        // its bundle once.
        const std::vector<MissionRequirementSavegame> requirements{{random.Next(999), random.NextDouble()}};
        const auto mission = std::make_shared<MissionSavegame>(MissionSavegame{id, requirements, requirements});
        data.MissionFeatureSavegame.MissionBundleSavegames.push_back({id, mission, 0, requirements});
    }
    for (int id = 0; id < Decorations; ++id) {
        data.DecorationCollectionSavegame.UnlockedComponents[id] = true;
    }
}

/// What one saver costs the main thread. Two may meet in a frame, and the budget for both is 3 ms.
void LateGameSave(benchmark::State& state) {
    // Comes before the savegame is filled, since FillSchool asks Loop::Current() for the time.
    Loop loop;
    Savegame savegame;
    FillLateGame(savegame.Data(), loop.SharedRandom());
    // The process id keeps runs at the same time out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("homeroom-bench-" + std::to_string(getpid()));
    files::DiskFileSystem disk(folder);
    files::FileStore files(disk);
    for (auto _ : state) {
        files.WriteInBackground(SavegameFormat::Filename, SavegameFormat::ToStorableLater(savegame));
    }
    // Has to come before the folder is removed, or a write still waiting could find it gone.
    files.Flush();
    std::filesystem::remove_all(folder);
    // Serialised once more just for its size, outside the timed loop.
    state.counters["root bytes"] = static_cast<double>(SavegameFormat::ToJson(savegame).size());
}
BENCHMARK(LateGameSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace homeroom
