/*
 * Exercises the whole life of a savegame: reading, migrating, recovering from damaged files,
 * starting a level with it, saving and replacing it. The files live in memory, where operations
 * can be made to fail and a power cut can be simulated. Control runs from the loader, which picks
 * a savegame, through the start guard, which hands it out and holds back every replacement and
 * save until a level has started with it, to the scheduler, whose savers write the main file and
 * the backup. The number of gems serves as a mark: it tells which savegame a file or a record came
 * from.
 */
#include "app/savegame/savegame.h"

#include <fmt/core.h>

#include "app/application/application_service.h"
#include "app/composition/savegame_installer.h"
#include "app/composition/savegame_root.h"
#include "app/preferences/player_prefs.h"
#include "app/savegame/load_error.h"
#include "app/savegame/migrations/migration_service.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/savegame/savegame_start_guard.h"
#include "app/savegame/savegame_storage_model.h"
#include "app/savegame/savers.h"
#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"
#include "core/logging/logger.h"
#include "extensions/binding_extensions.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/missions/data/mission_tables.h"
#include "game/missions/data/missions_data.h"
#include "game/school_day/tables/import_entity_provider.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "platform/device/device_info.h"
#include "platform/di/container.h"
#include "platform/files/data_folder.h"
#include "platform/files/encoding.h"
#include "platform/text/strings.h"
#include "support/counted_scenes.h"
#include "support/fixtures.h"
#include "support/loop_test.h"
#include "support/memory_file_system.h"
#include "ui/banner/text_banner_service.h"
#include "ui/client_version/client_version_service.h"

namespace homeroom {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;
using enum LoadErrorReason;

using Folder = std::map<std::string, std::string>;

const std::string Main = "savegame.json";
const std::string Backup = "savegame_bkp.json";
// A file set aside gets the first free number after its own name. If savegame_kept_1.json is
// already taken by something else, the next is savegame_kept_2.json.
const std::string KeptMain = "savegame_kept_1.json";
const std::string KeptBackup = "savegame_bkp_kept_1.json";
// The id inside the version 17 fixture. A new game draws another one, so comparing with it tells a
// loaded file from a new game.
const std::string FixtureId = "9b1d6f0e-2a47-4e83-b5c9-70e1f3a8d624";

std::string Fixture(int version) {
    return ReadFixture(fmt::format("savegames/version_{}.json", version));
}

// The version here is independent of the one inside the data, which lets tests build envelopes
// that contradict their root. It carries no id and no metadata, unlike the text that the game
// itself stores.
std::string Envelope(const std::string& data, int version = CurrentSavegameVersion) {
    return json::Value(json::Object{{"Version", version}, {"Data", data}}).ToString();
}

// Holds 12.5 gems, the value that tests expect wherever the files have not been touched.
std::string GoodFile() {
    return Envelope(SavegameFormat::Compress(Fixture(17)));
}

// Returns a bare root without an envelope, which the loader takes as well. The check comes first
// because a text that does not occur would leave the fixture unchanged, and the test would then
// prove nothing.
std::string FixtureWith(std::string_view original, std::string_view replacement, int version = 17) {
    EXPECT_THAT(Fixture(version), HasSubstr(original));
    return text::Replace(Fixture(version), original, replacement);
}

struct FixedVersion final : IClientVersionService {
    std::string Version() const override { return "1.2.3"; }
    std::string Build() const override { return "45"; }
    std::string CompleteInfoFormatted() const override { return {}; }
};

// Its interval of 120 s is longer than the waits in the tests that start the scheduler, so its
// count comes from full saves and not from its timer.
struct CountedSaver final : ISavegameSaver {
    TimeSpan Interval() const override { return TimeSpan::FromSeconds(120); }
    void Save(const ISavegame&) override { ++Saves; }
    int Saves = 0;
};

/// Whether a level is playing, as the level itself would say.
struct LevelState final : IApplicationStateProvider {
    rx::Observable<> OnLevelInitialized() const override { return Started; }
    rx::ReadOnlyProperty<bool> IsLevelInitialized() const override { return IsPlaying; }
    // The flag is set before the event, so whoever is told of the start already finds the level
    // playing. Tests that set the flag alone get a playing level without the announcement that
    // makes the guard replace files.
    void Start() {
        IsPlaying.SetValue(true);
        Started.OnNext();
    }
    rx::Property<bool> IsPlaying;
    rx::Subject<> Started;
};

// Two containers mirror the lifetimes: _project holds the services that outlast a savegame, _scope
// holds one savegame with its scheduler and persistence. The guard and the loader therefore keep
// their state over several starts in one test, as they do over scene reloads.
class SavegameTest : public LoopTest {
protected:
    SavegameTest() {
        _project.BindInstance(_loop);
        _project.BindInstance(_files);
        _project.BindInstance(_preferences);
        _project.BindInstance(_scenes).As<ISceneManagementService>();
        _project.Bind<device::DeviceInfo>();
        _project.Bind<Logger>().As<IMVPLogger>();
        _project.Bind<ReactiveDispatcher>().As<IDispatcher>();
        _project.Bind<PlayerPrefsService>().As<IPlayerPrefs>();
        _project.Bind<FixedVersion>().As<IClientVersionService>();
        _project.BindInstance(_level).As<IApplicationStateProvider>();
        _project.Bind<TextBannerService>().As<ITextBannerService>();
        _project.Bind<Disposer>(DisposerType::Project).As<IDisposer>();
        _project.BindValue([](di::Container&) {
            return MissionsData(MissionTables::Load(),
                                GameItemData(ImportEntityProvider::GetEntity<GameItemsEntity>()));
        });
        InstallSavegameServices(_project);
        // Bound after the game's own savers so that it runs last. It shows whether a failing saver
        // stops those behind it.
        _project.BindInstance(_lastSaver).As<ISavegameSaver>();
        _project.Start();
        _project.Resolve<ISavegameLoadingErrorHandlerTrigger>()
            .OnError()
            .Subscribe([this](const SavegameLoadingErrorDto& error) { _panels.push_back(error.ErrorReason); })
            .Detach();
        _project.Resolve<ITextBannerService>()
            .OnNextBannerText()
            .Subscribe([this](const std::string& text) { _banners.push_back(text); })
            .Detach();
    }

    ISavegameLoaderService& Loader() { return _project.Resolve<ISavegameLoaderService>(); }
    ISavegameStartGuard& Guard() { return _project.Resolve<ISavegameStartGuard>(); }

    /// Loads as the loader's scene does, and starts its level, so that whatever it replaces is replaced.
    std::shared_ptr<ISavegame> LoadAndPlay() {
        // May be null, when the loader opens the panel instead of handing out a savegame.
        auto savegame = Guard().Start();
        _level.Start();
        // Writes are queued by the file store, so what the level's start set off is on the disk
        // only after this.
        _files.Flush();
        return savegame;
    }
    ISavegameScheduler& Scheduler() { return _scope.Resolve<ISavegameScheduler>(); }
    double& Gems() { return _scope.Resolve<SuperCashSavegame>().SuperCash; }
    // Goes through the loader, so it also proves that the stored text still loads. The file has to
    // exist, as at() throws otherwise.
    double StoredGems(const std::string& file) {
        return Loader().TryLoadByText(Disk().at(file))->Record<SuperCashSavegame>().SuperCash;
    }

    // Flushes first, so that no queued write lands after the look. The reference lets a test set
    // the folder's contents directly, past the file store and its failures.
    Folder& Disk() {
        _files.Flush();
        return _disk.Files;
    }

    // A copy without temporary files, since a write that was interrupted may leave one behind and
    // that is no error.
    Folder FinishedFiles() {
        Folder folder = Disk();
        std::erase_if(folder, [](const auto& file) { return file.first.ends_with(".tmp"); });
        return folder;
    }

    // Takes the savegame straight from the loader and not from the guard, and sets the level's
    // flag without its event. There is thus no pending replacement, and saving is possible from
    // the beginning.
    void StartPlaying() {
        Disk() = {{Main, GoodFile()}, {Backup, GoodFile()}};
        _scope.Bind<Disposer>(DisposerType::Savegame).As<IDisposer>();
        InstallSavegame(_scope, Loader().LoadLocal().Savegame);
        _scope.Bind<SavegameStorageModel>();
        _scope.Bind<TutorialPoolPersistence>();
        _scope.Start();
        _level.IsPlaying.SetValue(true);
    }

    /// The folder takes no writes: every write goes through a temporary file first.
    void RefuseWrites() {
        // Reads still work, and so do operations on names without the .tmp ending. The refusal
        // lasts until the test resets BeforeOperation.
        _disk.BeforeOperation = [](const std::string& name) {
            if (name.ends_with(".tmp")) throw files::FileException("The folder is read-only.");
        };
    }

    /// The savegame's scope, started with what the start guard hands it.
    void StartGuardedSavegame(di::Container& scope) {
        // The scope belongs to the caller, who can end it before the next start, as a reload
        // would.
        scope.Bind<Disposer>(DisposerType::Savegame).As<IDisposer>();
        InstallSavegame(scope, Guard().Start());
        scope.Bind<SavegameStorageModel>();
        scope.Bind<TutorialPoolPersistence>();
        scope.Start();
    }

    /// A failure of the level's start, or of the restart after one.
    void FailStart(bool isRestart = false) {
        _scenes.StartFailures.OnNext({MakeError<Exception>("The level broke."), isRestart});
    }

    MemoryFileSystem _disk;
    // The preferences have a disk of their own, so their writes neither count as steps for
    // FailOperation nor show up in the compared folders.
    MemoryFileSystem _preferencesDisk;
    files::FileStore _files{_disk};
    files::FileStore _preferencesFiles{_preferencesDisk};
    files::Preferences _preferences{_preferencesFiles};
    CountedScenes _scenes;
    CountedSaver _lastSaver;
    LevelState _level;
    std::vector<LoadErrorReason> _panels;
    std::vector<std::string> _banners;
    di::Container _project;
    // A child of _project, declared after it so that it is destroyed first.
    di::Container _scope{&_project};
};

// Two round trips: the records must give back the same JSON text, and the stored form must unpack
// to that text again.
TEST_F(SavegameTest, EveryRecordIsWrittenBackExactlyAsItWasRead) {
    const auto savegame = Loader().TryLoadByText(Fixture(17));
    ASSERT_TRUE(savegame);
    const std::string root = json::Parse(Fixture(17)).ToString();
    EXPECT_EQ(SavegameFormat::ToJson(*savegame), root);

    const std::string stored = SavegameFormat::ToStorable(*savegame);
    EXPECT_THAT(stored, StartsWith(R"({"Id":")" + FixtureId + R"(","Version":17,"MetaDataSavegame":{"CreatedAtUtc":)"));
    const std::string block = base64::Decode(json::Parse(stored)["Data"].AsString());
    // The block starts with the length of the unpacked text as four bytes, lowest first. The two
    // upper ones are expected to be 0, which holds as long as the fixture stays below 65,536
    // bytes. The gzip data follows from the fifth byte on.
    EXPECT_EQ(block.substr(0, 4), std::string({char(root.size()), char(root.size() >> 8), 0, 0}));
    EXPECT_EQ(gzip::Decompress(block.substr(4), root.size()), root);
}

TEST_F(SavegameTest, FirstStartMakesANewSavegameThatLoadsAgain) {
    const auto savegame = Loader().LoadLocal().Savegame;
    // A missing file is no error on the very first start, when no id has been stored yet.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(_preferences.GetString("SavegameId"), savegame->Id());
    const SchoolSavegame& school = savegame->Record<SchoolCollectionSavegame>().Schools.at(SchoolGlossary::FirstSchool);
    EXPECT_TRUE(school.Unlocked);
    EXPECT_EQ(school.CashSavegame.Cash, 500);
    EXPECT_EQ(school.JanitorCollectionSavegame.JanitorSavegames.size(), 3);
    EXPECT_EQ(savegame->Record<TutorialPoolSavegame>().Tutorials.size(), 12);
    EXPECT_EQ(savegame->Record<AdsSavegame>().LastRewardCountReset.Time(), DateTime(2026, 1, 5));

    // JSON has no number for infinity, so this checks that the stored form has another way to
    // write it and reads it back unchanged.
    savegame->Record<StatisticsSavegame>().CashEarnedLifetime = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Loader().TryLoadByText(SavegameFormat::ToStorable(*savegame))->ToJson(), savegame->ToJson());

    // The savegame above was never written, so the second load makes another one. This time the
    // missing file is logged, because the first load left an id in the preferences.
    EXPECT_NE(Loader().LoadLocal().Savegame->Id(), savegame->Id());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoFile Could not find the savegame file.\r\n")));
}

// Each variant lacks or bends one thing: a null name, a missing property, a missing tutorial and a
// version given as text.
TEST_F(SavegameTest, ToleratesWhatMayBeLeftOut) {
    for (const std::string& root :
         {FixtureWith(R"("Name": "Zoë Hart")", R"("Name": null)"), FixtureWith(R"("HasSeenRateUsPanel": true)", ""),
          FixtureWith(R"(, {"TutorialId": 11, "IsCompleted": false})", ""),
          FixtureWith(R"("Version": 17)", R"("Version": "17")")}) {
        const auto savegame = Loader().TryLoadByText(root);
        ASSERT_TRUE(savegame);
        EXPECT_EQ(savegame->Version(), 17);
        // The third variant lacks tutorial 11, and the record still has all 12 entries: the
        // missing one is filled in on loading.
        EXPECT_EQ(savegame->Record<TutorialPoolSavegame>().Tutorials.size(), 12);
    }
}

// Follows individual values through all migrations from 2 to 17, from places that the steps move
// and split up.
TEST_F(SavegameTest, VersionOneReachesTheCurrentVersionIntact) {
    const auto savegame = Loader().TryLoadByText(Envelope(SavegameFormat::Compress(Fixture(1)), 1));
    ASSERT_TRUE(savegame);
    EXPECT_EQ(savegame->Version(), CurrentSavegameVersion);
    const SchoolSavegame& school = savegame->Record<SchoolCollectionSavegame>().Schools.at(SchoolGlossary::FirstSchool);
    EXPECT_EQ(school.CashSavegame.Cash, 123456);
    EXPECT_EQ(school.ReputationSavegame.Reputation, 87.5);
    // The last digit matters: so large a number loses it when it passes through a double, where
    // neighbouring values lie 128 apart.
    EXPECT_EQ(school.IdleSavegame.LastIdleCollectedTimeStamp.Serialized, 639031968000000001);
    EXPECT_EQ(school.UpgradeableAreasSavegame.ActiveAreas.at(AreaGlossary::Classroom1).Items.at(1).CurrentLevel, 4);
    const auto& areas = school.ConstructableAreaSavegamePool.ConstructableAreas;
    EXPECT_EQ(areas.at(AreaGlossary::Classroom2).ConstructionStatus, ConstructionStatus::HasStaffAssigned);
    EXPECT_EQ(areas.at(AreaGlossary::Classroom3).ConstructionStatus, ConstructionStatus::NotConstructed);
    EXPECT_EQ(school.StaffCollectionSavegame.StaffSavegames.size(), 2);
    EXPECT_EQ(school.JanitorCollectionSavegame.JanitorSavegames.size(), 1);

    std::vector<int> completed;
    for (const TutorialSavegame& tutorial : savegame->Record<TutorialPoolSavegame>().Tutorials) {
        if (tutorial.IsCompleted) completed.push_back(static_cast<int>(tutorial.TutorialId));
    }
    EXPECT_THAT(completed, ElementsAre(0, 1, 2, 3, 8, 9));
    // Version 1 has no creation time. Migration 16 sets it to one day before the current time, and
    // gives fixed client versions for the unknown ones.
    EXPECT_EQ(savegame->Record<MetaDataSavegame>().CreatedAtUtc, _loop.UtcNow().AddDays(-1));
    EXPECT_EQ(savegame->Record<MetaDataSavegame>().ClientBuild, "6");
}

// The fixture has one school, so the second is put in between the steps, in the shape that the
// data has at that version.
TEST_F(SavegameTest, MigrationsSplitAndRepairASecondSchool) {
    const std::vector<Migration> migrations = AllMigrations({.UtcNow = [] { return DateTime(2026, 1, 5); }});
    const JsonMigrationObject data(json::Parse(Fixture(1))["Data"]);
    // Runs the steps of an inclusive range, so the data can be edited where one version ends and
    // the next begins.
    const auto migrate = [&](int first, int last) {
        for (const Migration& migration : migrations) {
            if (migration.Number >= first && migration.Number <= last) migration.Migrate(data);
        }
    };
    migrate(2, 7);
    const JsonMigrationObject schools = data["SchoolCollectionSavegame"]["Schools"];
    // A copy of the first school as version 7 leaves it, put in before step 8 gives each school
    // its staff.
    schools.Add("second-school", schools["first-school"].Node());
    // Version 7 keeps the areas of both schools in one pool and tells them apart by their key.
    // This area has to end up in the second school, and its level 7 has to come out as 5.
    data["UpgradeableAreasSavegame"]["Areas"].Add("school-002-classroom-2",
                                                  json::Parse(R"({"Items":{"8":{"CurrentLevel":7}}})"));
    migrate(8, 12);
    const JsonMigrationObject school = schools["second-school"];
    const JsonMigrationObject staff = school["StaffCollectionSavegame"]["StaffSavegames"];
    const JsonMigrationObject janitors = school["JanitorCollectionSavegame"]["JanitorSavegames"];
    ASSERT_THAT(staff.Properties(), ElementsAre("e3c8d743-4c66-4c76-9941-990bd359e50d"));
    // Two staff members share a name on purpose: the repair of the History bonus stops at the
    // first match, so "first" gets Calculus and "second" keeps History.
    for (const char* id : {"first", "second"}) {
        staff.Add(id, json::Parse(R"({"Name":"Professor Quill","StatBonusLevels":{"History":3}})"));
    }
    // The name occurs twice in one text, and both occurrences must be replaced.
    staff.Add("renamed", json::Object{{"Name", "Ann Dullard-Dullard"}});
    janitors.Add("bd319c35-de11-45f4-b6e3-2d4f9fff4292", json::Object{});
    migrate(13, 17);

    EXPECT_EQ(school["UpgradeableAreasSavegame"].Node().ToString(),
              R"({"ActiveAreas":{"school-002-classroom-2":{"Items":{"8":{"CurrentLevel":5}}}},"InactiveAreas":{}})");
    // The first school keeps its three areas: the added one must not be counted here.
    EXPECT_EQ(schools["first-school"]["UpgradeableAreasSavegame"]["ActiveAreas"].Count(), 3);
    EXPECT_THAT(staff["first"]["StatBonusLevels"].Properties(), ElementsAre("Calculus"));
    EXPECT_THAT(staff["second"]["StatBonusLevels"].Properties(), ElementsAre("History"));
    EXPECT_EQ(staff["renamed"].GetString("Name"), "Ann Dunmore-Dunmore");
    EXPECT_TRUE(janitors["bd319c35-de11-45f4-b6e3-2d4f9fff4292"].GetBoolean("IsPremium"));

    // Dropping the last two leaves 2 to 15. The service refuses the gap when it is built and names
    // 16, the first number that it lacks.
    EXPECT_THAT([&] { MigrationService({migrations.begin(), migrations.end() - 2}); },
                ThrowsMessage<Exception>(HasSubstr("missing 16")));
}

// Released migrations are never corrected: stored savegames went through them as they are.
TEST(Migrations, EachStepKeepsItsReleasedQuirks) {
    // One step applied to a small piece of JSON. A number may come up several times, with success
    // and failure.
    struct Step {
        int Number;
        std::string_view Before;
        // Null for a step that fails.
        const char* After;
    };
    // Some of what has to stay: step 3 adds tutorial 5 although a completed one is there, and sets
    // the boost factor from 3 to 0. Step 8 raises a construction status of 3 to 4. Step 11
    // completes the first unfinished entry of tutorial 9 and leaves the next one unfinished. Step
    // 13 sets a prestige level of 3 back to 1. Step 15 fails on a null name that comes before its
    // match, but never reaches one that comes after.
    const Step steps[] = {
        {2, R"({"StatisticsSavegame":null})", nullptr},
        {3,
         R"({"AdBoostSavegame":{"Factor":3},"TutorialPoolSavegame":{"Tutorials":[{"TutorialId":5,"IsCompleted":true}]}})",
         R"({"AdBoostSavegame":{"StartTimestamp":{"Serialized":0},"ActiveTime":0,"Factor":0},)"
         R"("TutorialPoolSavegame":{"Tutorials":[{"TutorialId":5,"IsCompleted":true},{"TutorialId":5,"IsCompleted":false}]}})"},
        {3, R"({"TutorialPoolSavegame":{"Tutorials":[1]}})", nullptr},
        {5, R"({"ConstructableAreaSavegamePool":{"ConstructableAreas":{"wc-1":{"ConstructionStatus":3}}}})",
         R"({"ConstructableAreaSavegamePool":{"ConstructableAreas":{"wc-1":{"ConstructionStatus":3,)"
         R"("SkipBuildTimeAdUses":0,"SkipBuildTimeCooldownStartTime":"0001-01-01T00:00:00"}}}})"},
        {5, R"({"ConstructableAreaSavegamePool":{"ConstructableAreas":{"wc-1":3}}})", nullptr},
        {6, R"({"CashSavegame":{"Cash":1}})", nullptr},
        {7, R"({"StudentsPool":{}})", nullptr},
        {8,
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{}}},"TutorialPoolSavegame":{"Tutorials":[]},)"
         R"("UpgradeableAreasSavegame":{"Areas":{"classroom-3":{},"classroom-1":{},"school-002-classroom-1":{}}},)"
         R"("ConstructableAreaSavegamePool":{"ConstructableAreas":{"classroom-3":{"ConstructionStatus":3}}}})",
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{"StaffCollectionSavegame":{"StaffSavegames":{)"
         R"("05d12d65-0e45-4023-a36b-ce549bf73add":{"AssignedArea":"classroom-1","VisualVariant":1,"StatBonusLevels":{},"IsPremium":false,"Name":""},)"
         R"("319a7518-e420-412c-b3d9-9535237c0f31":{"AssignedArea":"classroom-3","VisualVariant":3,"StatBonusLevels":{},"IsPremium":false,"Name":""}}},)"
         R"("StaffHiringSavegame":{"LatestHiringDay":{"Serialized":0},"HiresDoneToday":0}}}},)"
         R"("TutorialPoolSavegame":{"Tutorials":[{"TutorialId":8,"IsCompleted":false}]},)"
         R"("UpgradeableAreasSavegame":{"Areas":{"classroom-3":{},"classroom-1":{},"school-002-classroom-1":{}}},)"
         R"("ConstructableAreaSavegamePool":{"ConstructableAreas":{"classroom-3":{"ConstructionStatus":4}}}})"},
        {8,
         R"({"SchoolCollectionSavegame":{"Schools":{"second-school":{}}},"TutorialPoolSavegame":{"Tutorials":[]},)"
         R"("UpgradeableAreasSavegame":{"Areas":{}},"ConstructableAreaSavegamePool":{"ConstructableAreas":{}}})",
         nullptr},
        {11,
         R"({"UpgradeableAreasSavegame":{"Areas":{"hallway-1":{}}},"TutorialPoolSavegame":{"Tutorials":[{"TutorialId":1},)"
         R"({"TutorialId":9,"IsCompleted":true},{"TutorialId":9,"IsCompleted":false},{"TutorialId":9,"IsCompleted":false},{}]}})",
         R"({"UpgradeableAreasSavegame":{"Areas":{"hallway-1":{}}},"TutorialPoolSavegame":{"Tutorials":[{"TutorialId":1},)"
         R"({"TutorialId":9,"IsCompleted":true},{"TutorialId":9,"IsCompleted":true},{"TutorialId":9,"IsCompleted":false},{}]},)"
         R"("DecoratedAreaCollectionSavegame":{"DecoratedAreas":{},"UnlockedComponents":{}}})"},
        {11,
         R"({"UpgradeableAreasSavegame":{"Areas":{}},"TutorialPoolSavegame":{"Tutorials":[{"IsCompleted":false}]}})",
         nullptr},
        {12,
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{"JanitorCollectionSavegame":{"JanitorSavegames":{)"
         R"("94a832b7-ace9-4fe5-8a90-babdcfb677e1":{"VisualVariant":4,"Name":"Sam","Level":9,"IsPremium":true}}}}}}})",
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{"JanitorCollectionSavegame":{"JanitorSavegames":{)"
         R"("94a832b7-ace9-4fe5-8a90-babdcfb677e1":{"VisualVariant":0,"Name":"","Level":1,"IsPremium":false}}}}}},)"
         R"("MissionFeatureSavegame":{"MissionBundleSavegames":[],"DailyMissionSlotSavegames":[],"LastDailyMissionReroll":{"Serialized":0}},)"
         R"("DailyRewardsSavegame":{"CurrentDay":1,"LastCollectedTimeStamp":{"Serialized":0}}})"},
        {13,
         R"({"ProgressSavegame":{"CurrentSchoolId":"first-school","PrestigeLevel":{"first-school":3}},)"
         R"("SchoolCollectionSavegame":{"Schools":{"first-school":{"JanitorCollectionSavegame":{"JanitorSavegames":{"x":{}}}}}},)"
         R"("DecoratedAreaCollectionSavegame":{"DecoratedAreas":{"wc-1":null,"school-002-wc-1":{}},"UnlockedComponents":{"7":true}},)"
         R"("UpgradeableAreasSavegame":{"Areas":{"school-002-classroom-1":{},"classroom-1":{"Items":{}}}},)"
         R"("ConstructableAreaSavegamePool":{"ConstructableAreas":{}},"TutorialPoolSavegame":{"Tutorials":[]}})",
         R"({"ProgressSavegame":{"CurrentSchoolId":"first-school","PrestigeLevel":{"first-school":1,"second-school":1},)"
         R"("ShowPrestigeReward":false},"SchoolCollectionSavegame":{"Schools":{"first-school":{)"
         R"("JanitorCollectionSavegame":{"JanitorSavegames":{"x":{}}},"DecoratedAreaCollectionSavegame":{"DecoratedAreas":{"wc-1":null}},)"
         R"("UpgradeableAreasSavegame":{"ActiveAreas":{"classroom-1":{"Items":{}}},"InactiveAreas":{}},)"
         R"("ConstructableAreaSavegamePool":{"ConstructableAreas":{}}}}},)"
         R"("TutorialPoolSavegame":{"Tutorials":[{"TutorialId":10,"IsCompleted":false},{"TutorialId":11,"IsCompleted":false}]},)"
         R"("DecorationCollectionSavegame":{"UnlockedComponents":{"7":true}},)"
         R"("PersonalizedAdsSavegame":{"LastShownTimestamp":"0001-01-01T00:00:00","PanelShownAmount":0,"HasSeenNativePanel":false}})"},
        {13,
         R"({"ProgressSavegame":{},"SchoolCollectionSavegame":{"Schools":{}},)"
         R"("DecoratedAreaCollectionSavegame":{"DecoratedAreas":{},"UnlockedComponents":{"7":1}}})",
         nullptr},
        {14,
         R"({"SchoolCollectionSavegame":{"Schools":{"second-school":{"UpgradeableAreasSavegame":{)"
         R"("ActiveAreas":{"school-002-classroom-2":{"Items":{"8":{"CurrentLevel":5}}}},)"
         R"("InactiveAreas":{"school-002-classroom-2":{"Items":{"7":{"CurrentLevel":9}}}}}}}}})",
         R"({"SchoolCollectionSavegame":{"Schools":{"second-school":{"UpgradeableAreasSavegame":{)"
         R"("ActiveAreas":{"school-002-classroom-2":{"Items":{"8":{"CurrentLevel":5}}}},)"
         R"("InactiveAreas":{"school-002-classroom-2":{"Items":{"7":{"CurrentLevel":9}}}}}}}}})"},
        {15,
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{"StaffCollectionSavegame":{"StaffSavegames":{)"
         R"("a":{"Name":"Professor Quill","StatBonusLevels":{"History":2,"Calculus":1}},"b":{"Name":null}}}}}}})",
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{"StaffCollectionSavegame":{"StaffSavegames":{)"
         R"("a":{"Name":"Professor Quill","StatBonusLevels":{"Calculus":2}},"b":{"Name":null}}}}}}})"},
        {15,
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{"StaffCollectionSavegame":{"StaffSavegames":{)"
         R"("b":{"Name":null},"a":{"Name":"Professor Quill","StatBonusLevels":{"History":2}}}}}}}})",
         nullptr},
        {16, R"({"MetaDataSavegame":{"ClientBuild":"9","UpdatedAtUtc":"2026-01-01T00:00:00Z"}})",
         R"({"MetaDataSavegame":{"CreatedAtUtc":"2026-01-04T06:00:00Z","ClientVersionCreatedAt":"1.1.0",)"
         R"("ClientBuildCreatedAt":"6","ClientVersion":"1.1.0","ClientBuild":"6","PlayTimeTicks":864000000000}})"},
        {17,
         R"({"SchoolCollectionSavegame":{"Schools":{"first-school":{"StaffCollectionSavegame":{"StaffSavegames":{)"
         R"("a":{"Name":"Ann Dullard"},"b":{}}}}}}})",
         nullptr},
    };
    // Step 16 reckons from this: one day back is 2026-01-04T06:00:00Z, and the play time is that
    // one day, 86,400 s of 10,000,000 ticks each, 864,000,000,000.
    const auto now = [] { return DateTime(2026, 1, 5, 6, 0, 0, DateTimeKind::Utc); };
    const std::vector<Migration> migrations = AllMigrations({.UtcNow = now});
    for (const auto& [number, before, after] : steps) {
        SCOPED_TRACE(fmt::format("{}: {}", number, before.substr(0, 60)));
        const JsonMigrationObject data(json::Parse(before));
        // The list begins with migration 2 and has no gaps, so number 2 is at index 0 and number
        // 17 at index 15. The check after it guards that.
        const Migration& migration = migrations.at(number - 2);
        ASSERT_EQ(migration.Number, number);
        if (!after) {
            // What a failed step has changed by then is not looked at.
            EXPECT_THROW(migration.Migrate(data), Exception);
            continue;
        }
        migration.Migrate(data);
        // The expected text is parsed and written again, so that both sides have the same
        // formatting and only the content is compared.
        EXPECT_EQ(data.Node().ToString(), json::Parse(after).ToString());
    }
}

// Every kind of damage must lead to the same folder: the backup as the new main file, the backup
// itself untouched, and the damaged bytes under a kept name. The reason in the log tells at which
// stage the loading stopped.
TEST_F(SavegameTest, ADamagedMainFileIsKeptAndTheBackupTakesItsPlace) {
    // Puts a length of the test's choice before real gzip data. Read with the lowest byte first,
    // the four prefixes are 2,147,483,647, then 2,147,483,648, which is negative in a signed
    // 32-bit number, then 65,536, then 256 in front of 20 MiB of spaces. They are string_view
    // literals because a plain C string would end at its first zero byte.
    const auto packed = [](std::string_view length, const std::string& content) {
        return Envelope(base64::Encode(std::string(length) + gzip::Compress(content)));
    };
    using namespace std::string_view_literals;
    // The 100,000 open brackets stand for nesting that is too deep to follow, once as the file
    // itself and once inside the compressed data. The last three are sound JSON whose records
    // cannot be built: an unknown name, a missing record and a null one.
    const std::pair<std::string, LoadErrorReason> cases[] = {
        {"", EmptyJsonString},
        {"[]", JsonParsing},
        {GoodFile().substr(0, 200), JsonParsing},
        {std::string(100'000, '['), JsonParsing},
        {Envelope(SavegameFormat::Compress(R"({"Data":)" + std::string(100'000, '['))), JsonParsing},
        {R"({"Data":{}})", NoVersion},
        {R"({"Version":3})", JsonParsing},
        {R"({"Version":3,"Data":null})", JsonParsing},
        {Envelope("not base64!", 3), JsonParsing},
        {Envelope("AAA="), JsonParsing},
        {packed("\xFF\xFF\xFF\x7F"sv, Fixture(17)), JsonParsing},
        {packed("\0\0\0\x80"sv, Fixture(17)), JsonParsing},
        {packed("\0\0\1\0"sv, Fixture(17)), JsonParsing},
        {packed("\0\1\0\0"sv, std::string(20 << 20, ' ')), JsonParsing},
        // The envelope's version lies outside the checksum; its root knows better.
        {Envelope(SavegameFormat::Compress(Fixture(17)), 37), JsonParsing},
        {Envelope(SavegameFormat::Compress(Fixture(17)), 16), JsonParsing},
        {Envelope(SavegameFormat::Compress(FixtureWith(R"("Version": 17)", R"("Version": 0)"))), NoVersion},
        {FixtureWith(R"("Unlocked")", R"("Unheard")"), SavegameCreationError},
        {FixtureWith(R"("CashSavegame": {"Cash": 9000.0},)", ""), SavegameCreationError},
        {FixtureWith(R"({"SuperCash": 12.5})", "null"), SavegameCreationError},
    };
    for (const auto& [damaged, reason] : cases) {
        SCOPED_TRACE(damaged.substr(0, 60));
        Disk() = {{Main, damaged}, {Backup, GoodFile()}};
        EXPECT_EQ(LoadAndPlay()->Id(), FixtureId);
        // The second start finds the recovered main file. It must not keep another copy or log a
        // second error, which the checks on the folder and the errors below would show.
        EXPECT_EQ(LoadAndPlay()->Id(), FixtureId);
        EXPECT_TRUE(Disk() == (Folder{{Main, GoodFile()}, {Backup, GoodFile()}, {KeptMain, damaged}}));
        // The space after the reason makes sure that the whole name matched and not the beginning
        // of a longer one.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(ToString(reason) + ' ')));
    }
    EXPECT_THAT(_panels, IsEmpty());
}

// Whatever a changed byte does, the file is either still in place or kept aside byte for byte. 60
// rounds over three kinds of file give 180 mutations: a packed envelope, a bare current root and a
// bare version 1 root.
TEST_F(SavegameTest, NoMutationOfAFileLosesItsBytes) {
    // The fixed seed repeats the same mutations on each run, so a failure can be looked at again.
    Random random(7);
    for (const std::string& original : {GoodFile(), Fixture(17), Fixture(1)}) {
        for (int round = 0; round < 60; ++round) {
            std::string mutated = original;
            const int place = random.Next(static_cast<int>(mutated.size()));
            mutated[place] = static_cast<char>(random.Next(128));
            // Every sixth round cuts the file off at that place, which also drops the changed
            // byte. A place of 0 leaves an empty file.
            if (round % 6 == 0) mutated.resize(place);
            Disk() = {{Main, mutated}, {Backup, GoodFile()}};
            _panels.clear();

            const bool hasLoaded = LoadAndPlay() != nullptr;
            // There are two outcomes and no third: a savegame without a panel, or a panel without
            // a savegame.
            EXPECT_EQ(hasLoaded, _panels.empty());
            EXPECT_TRUE(Disk()[Main] == mutated || Disk()[KeptMain] == mutated);
        }
    }
    // The errors depend on what the mutation hit, so they are cleared without being compared.
    TakeErrors();
}

TEST_F(SavegameTest, AFileTooLargeToReadIsMovedAsideAsDamaged) {
    // The hook goes by the contents and not by the name, so the file stays too large to read under
    // the kept name as well.
    _disk.BeforeOperation = [this](const std::string& name) {
        if (_disk.Files.contains(name) && _disk.Files[name] == "endless") throw files::FileTooLargeException(name);
    };
    // In the second case a kept file with the same contents is there already, yet the main file
    // gets a number of its own, 2. In the last two a new game starts, and a readable "torn" main
    // file stays in place beside its kept copy while the backup is moved away.
    const struct {
        Folder Before;
        Folder After;
    } cases[] = {
        {{{Main, "endless"}, {Backup, GoodFile()}}, {{Main, GoodFile()}, {Backup, GoodFile()}, {KeptMain, "endless"}}},
        {{{Main, "endless"}, {Backup, GoodFile()}, {KeptMain, "endless"}},
         {{Main, GoodFile()}, {Backup, GoodFile()}, {KeptMain, "endless"}, {"savegame_kept_2.json", "endless"}}},
        // A new game takes the place of both.
        {{{Main, "torn"}, {Backup, "endless"}}, {{Main, "torn"}, {KeptMain, "torn"}, {KeptBackup, "endless"}}},
        {{{Backup, "endless"}}, {{KeptBackup, "endless"}}},
    };
    for (const auto& [before, after] : cases) {
        Disk() = before;
        EXPECT_TRUE(LoadAndPlay());
        // The start after the recovery must leave the folder as it is, with no second copy of what
        // has been kept.
        EXPECT_TRUE(LoadAndPlay());
        EXPECT_EQ(FinishedFiles(), after);
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("JsonParsing The file savegame.json is too large to be a savegame.")));
    EXPECT_THAT(_panels, IsEmpty());
}

// Amounts that no game can reach are set to 0 instead of refusing the savegame, and the log names
// the amount, its school where it has one, and the value it had.
TEST_F(SavegameTest, ImpossibleAmountsLoadAsZeroAndAreLogged) {
    const struct {
        std::string_view Original;
        std::string_view Replacement;
        std::string_view Logged;
    } cases[] = {
        {R"({"Cash": 9000.0})", R"({"Cash": "NaN"})", "The savegame's cash of first-school was NaN, and is now 0"},
        {R"({"Cash": 9000.0})", R"({"Cash": "Infinity"})", "cash of first-school was Infinity"},
        {R"({"Cash": 9000.0})", R"({"Cash": -5})", "cash of first-school was -5"},
        {R"({"SuperCash": 12.5})", R"({"SuperCash": -3})", "The savegame's gems was -3, and is now 0"},
        {R"({"SuperCash": 12.5})", R"({"SuperCash": "-Infinity"})", "gems was -Infinity"},
        {R"({"Reputation": 310.25})", R"({"Reputation": "NaN"})", "reputation of first-school was NaN"},
        {R"({"Reputation": 310.25})", R"({"Reputation": -4})", "reputation of first-school was -4"},
    };
    for (const auto& [original, replacement, logged] : cases) {
        SCOPED_TRACE(replacement);
        const auto savegame = Loader().TryLoadByText(FixtureWith(original, replacement));
        ASSERT_TRUE(savegame);
        const SchoolSavegame& school =
            savegame->Record<SchoolCollectionSavegame>().Schools.at(SchoolGlossary::FirstSchool);
        const double amounts[] = {school.CashSavegame.Cash, savegame->Record<SuperCashSavegame>().SuperCash,
                                  school.ReputationSavegame.Reputation};
        EXPECT_THAT(amounts, testing::Contains(0.0));
        // The amounts that were not touched keep their 9000, 12.5 and 310.25, all below the limit.
        // A NaN would fail here too, as it compares false with everything.
        EXPECT_THAT(amounts, testing::Each(testing::AllOf(testing::Ge(0.0), testing::Lt(10'000.0))));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(logged)));
    }
}

// Walks through a new game over two damaged files: nothing changes on loading, the old files are
// kept when the level starts, and the main file is overwritten only by the first save.
TEST_F(SavegameTest, ANewGameBeginsOnlyOnceEverythingElseIsKeptAndItsFirstSaveWritesIt) {
    const Folder damaged{{Main, "torn"}, {Backup, "worn"}, {KeptMain, "older"}};
    Disk() = damaged;
    // Nothing is replaced before the new game's level has started.
    EXPECT_TRUE(Loader().LoadLocal().Savegame);
    const auto savegame = Guard().Start();
    _scope.Bind<Disposer>(DisposerType::Savegame).As<IDisposer>();
    InstallSavegame(_scope, savegame);
    _scope.Bind<TutorialPoolPersistence>();
    _scope.Start();
    // No save may run while the damaged files have not been kept, or it would overwrite the only
    // copy.
    EXPECT_FALSE(Guard().MaySave());
    EXPECT_EQ(Disk(), damaged);
    // The first tutorial holds the saves, and the main file waits for the first of them.
    Scheduler().Suspend();
    _level.Start();
    // Long enough for the savers' timers to come round, so the torn main file below shows that the
    // suspension holds them back.
    Wait(60);
    // The name kept_1 belongs to an older file, which must not be overwritten, so the main file
    // goes to kept_2. The backup has its own numbering and gets 1.
    EXPECT_EQ(Disk(),
              (Folder{{Main, "torn"}, {KeptMain, "older"}, {"savegame_kept_2.json", "torn"}, {KeptBackup, "worn"}}));
    // The player hears of it as of a school that could not start.
    EXPECT_THAT(_banners, ElementsAre(HasSubstr("savegame_kept_2.json, savegame_bkp_kept_1.json")));
    EXPECT_TRUE(Guard().MaySave());
    Scheduler().Resume();
    // Looked at straight after Resume: the save that was held back is made up at once, without
    // waiting for a timer.
    EXPECT_EQ(Loader().TryLoadByText(Disk().at(Main))->Id(), savegame->Id());

    Disk() = {{Backup, GoodFile()}};
    // A backup without a main file is not loaded, even though it is sound. It is copied to a kept
    // name, and a new game begins.
    EXPECT_NE(Loader().LoadLocal().Savegame->Id(), FixtureId);
    EXPECT_EQ(Disk(), (Folder{{Backup, GoodFile()}, {KeptBackup, GoodFile()}}));
    TakeErrors();
}

TEST_F(SavegameTest, WhatALaterBuildMayLoadOpensThePanelAndChangesNothing) {
    // The version is given as text here and has to be recognised as too high all the same.
    const std::string tooNew = R"({"Version":"18"})";
    // Version 1 data with a record renamed, so that a migration cannot find what it needs. This is
    // not treated as damage, since the file is readable.
    const std::string unmigratable = FixtureWith("StudentsPoolSavegame", "Students", 1);
    // A root from a later build, in whatever envelope.
    const std::string newerRoot = SavegameFormat::Compress(FixtureWith(R"("Version": 17)", R"("Version": 18)"));
    // The order matches the expected panels below. A main file like this is not passed over for a
    // good backup, and a backup like this is not passed over for a new game. The data "AAA="
    // counts as damaged in an envelope of the current version, but in one of version 18 the
    // version decides.
    for (const Folder& folder :
         {Folder{{Main, tooNew}, {Backup, GoodFile()}}, Folder{{Main, unmigratable}, {Backup, GoodFile()}},
          Folder{{Main, "torn"}, {Backup, tooNew}}, Folder{{Main, "torn"}, {Backup, unmigratable}},
          Folder{{Main, Envelope(newerRoot, 18)}, {Backup, GoodFile()}},
          Folder{{Main, Envelope(newerRoot, 17)}, {Backup, GoodFile()}},
          Folder{{Main, Envelope("AAA=", 18)}, {Backup, GoodFile()}}}) {
        Disk() = folder;
        EXPECT_FALSE(Loader().LoadLocal().Savegame);
        // Neither moved nor copied: the folder has to be just as it was for a build that can read
        // it.
        EXPECT_EQ(Disk(), folder);
    }
    EXPECT_THAT(_panels, ElementsAre(SavegameVersionTooHigh, MigrationError, SavegameVersionTooHigh, MigrationError,
                                     SavegameVersionTooHigh, SavegameVersionTooHigh, SavegameVersionTooHigh));
    // No savegame was accepted, so no id may be remembered either.
    EXPECT_FALSE(_preferences.HasKey("SavegameId"));
    const auto errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("Savegame version 18 is too high to migrate. Max version: 17.")));
    EXPECT_THAT(errors,
                Contains(HasSubstr("Migration failed while migrating from version 1 to 17.\r\nMigrationFailure")));
    // The support text shows the root as far as it got: version 7 failed.
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr(R"("Version": 6,)"), HasSubstr(R"("ProgressSavegame")"))));
}

TEST_F(SavegameTest, RecoveryThatFailsAtAnyStepPlaysTheBackupAndKeepsTheDamagedFileOnceItCan) {
    const Folder recovered{{Main, GoodFile()}, {Backup, GoodFile()}, {KeptMain, "torn"}};
    // Step n makes the nth disk operation fail, so the loop reaches every operation of the
    // recovery without knowing how many there are. It ends when a run gets through without meeting
    // the failure.
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        Disk() = {{Main, "torn"}, {Backup, GoodFile()}};
        _panels.clear();
        _disk.FailOperation(step);
        const auto savegame = LoadAndPlay();
        if (_disk.IsFailurePending()) break;
        // What had not yet reached the disk for good is lost here, so the checks below see what a
        // player would find after a crash.
        _disk.CutPower();
        // Only a file that cannot be read stops the start, and then nothing has changed.
        if (!savegame) {
            EXPECT_THAT(_panels, ElementsAre(Unknown));
            EXPECT_EQ(FinishedFiles(), (Folder{{Main, "torn"}, {Backup, GoodFile()}}));
            continue;
        }
        EXPECT_EQ(savegame->Id(), FixtureId);
        EXPECT_THAT(_panels, IsEmpty());
        // At every step the damaged bytes have to be in at least one of the two places.
        EXPECT_TRUE(Disk()[Main] == "torn" || Disk()[KeptMain] == "torn");

        // The next save round tries again.
        Guard().ReplaceFiles();
        // Whichever step failed, trying again leads to the same folder as a recovery without
        // failure, and saving is allowed from then on.
        EXPECT_EQ(FinishedFiles(), recovered);
        EXPECT_TRUE(Guard().MaySave());
    }
    TakeErrors();
}

TEST_F(SavegameTest, AStartThatFailsFallsBackAndReplacesTheFilesOnlyOnceTheFallbackHasStarted) {
    // The three savegames share the fixture's id and differ in their gems: 12.5 in the main file,
    // 7.5 in the other backup and 99 in the file that is put back.
    const std::string main = GoodFile();
    const std::string other = FixtureWith(R"({"SuperCash": 12.5})", R"({"SuperCash": 7.5})");
    const std::string putBack = FixtureWith(R"({"SuperCash": 12.5})", R"({"SuperCash": 99})");
    const std::string newer = R"({"Version":18})";
    // Every write goes through a temporary file first.
    const auto refuseWrites = [](const std::string& name) {
        if (name.ends_with(".tmp")) throw files::FileException("The folder is read-only.");
    };
    // How a case ends: the backup is played, a new game is played, or the start is given up and
    // the panel opens.
    enum class Ends { Backup, NewGame, Panel };
    // The chain of fallbacks is main file, backup, new game, panel. A backup identical to the
    // failed main file is passed over, since it would fail the same way, so that case goes
    // straight to a new game and keeps one copy for both. A damaged backup is passed over but
    // kept. A backup from a newer build stops the chain at the panel, and so does a failed
    // restart. Wherever the panel opens, After equals the folder at the beginning.
    const struct {
        std::string_view Name;
        std::optional<std::string> Backup;
        /// Failures after the first, the last of them the restart's own if so.
        int MoreFailures = 0;
        bool IsRestartFailing = false;
        bool IsReadOnly = false;
        /// Written as the main file while the fallback waits for a folder that takes writes, as a sync tool would.
        std::optional<std::string> PutBack;
        bool IsUnreadable = false;
        Ends End;
        LoadErrorReason Panel = Unknown;
        /// Once the fallback has started, and the folder takes writes.
        Folder After;
    } cases[] = {
        {.Name = "another backup",
         .Backup = other,
         .End = Ends::Backup,
         .After = {{Main, other}, {Backup, other}, {KeptMain, main}}},
        {.Name = "a backup from a newer build",
         .Backup = newer,
         .End = Ends::Panel,
         .Panel = SavegameVersionTooHigh,
         .After = {{Main, main}, {Backup, newer}}},
        {.Name = "no backup", .End = Ends::NewGame, .After = {{KeptMain, main}}},
        {.Name = "an identical backup", .Backup = main, .End = Ends::NewGame, .After = {{KeptMain, main}}},
        {.Name = "a damaged backup",
         .Backup = "torn",
         .End = Ends::NewGame,
         .After = {{KeptMain, main}, {KeptBackup, "torn"}}},
        {.Name = "a backup that cannot start either",
         .Backup = other,
         .MoreFailures = 1,
         .End = Ends::NewGame,
         .After = {{KeptMain, main}, {KeptBackup, other}}},
        {.Name = "a new game that cannot start either",
         .Backup = main,
         .MoreFailures = 1,
         .End = Ends::Panel,
         .After = {{Main, main}, {Backup, main}}},
        {.Name = "a restart that fails",
         .Backup = other,
         .MoreFailures = 1,
         .IsRestartFailing = true,
         .End = Ends::Panel,
         .After = {{Main, main}, {Backup, other}}},
        {.Name = "files that cannot be read for a fallback",
         .Backup = other,
         .IsUnreadable = true,
         .End = Ends::Panel,
         .After = {{Main, main}, {Backup, other}}},
        {.Name = "a read-only folder",
         .Backup = other,
         .IsReadOnly = true,
         .End = Ends::Backup,
         .After = {{Main, other}, {Backup, other}, {KeptMain, main}}},
        {.Name = "a read-only folder and a new game",
         .Backup = main,
         .IsReadOnly = true,
         .End = Ends::NewGame,
         .After = {{KeptMain, main}}},
        {.Name = "a file put back while the backup waits",
         .Backup = other,
         .IsReadOnly = true,
         .PutBack = putBack,
         .End = Ends::Backup,
         .After = {{Main, other}, {Backup, other}, {KeptMain, main}, {"savegame_kept_2.json", putBack}}},
        {.Name = "a file put back while a new game waits",
         .Backup = main,
         .IsReadOnly = true,
         .PutBack = putBack,
         .End = Ends::NewGame,
         .After = {{KeptMain, main}, {"savegame_kept_2.json", putBack}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Disk() = {{Main, main}};
        if (c.Backup) Disk()[Backup] = *c.Backup;
        const Folder before = Disk();
        _panels.clear();
        _banners.clear();
        _scenes.Restarts = 0;
        // The case before may have left its level playing, and a new start must be made with none.
        _level.IsPlaying.SetValue(false);
        auto& guard = Guard();
        // The main file loads without trouble in every case. What fails is the level that is built
        // from it.
        ASSERT_EQ(guard.Start()->Id(), FixtureId);

        // The next operation is the read that looks for a fallback, so that is the one that fails.
        if (c.IsUnreadable) _disk.FailOperation(1);
        FailStart();
        // Each round takes the fallback on offer and lets it fail as well. With one more failure
        // and another backup, the backup is used up here and the new game is what remains.
        for (int failure = 1; failure <= c.MoreFailures; ++failure) {
            EXPECT_TRUE(guard.Start());
            FailStart(c.IsRestartFailing && failure == c.MoreFailures);
        }
        EXPECT_FALSE(guard.MaySave());
        // Until a fallback has really started, all the failures together must not have touched the
        // folder.
        EXPECT_EQ(Disk(), before);
        if (c.End == Ends::Panel) {
            EXPECT_THAT(_panels, ElementsAre(c.Panel));
            // The last failure opens the panel instead of restarting, so there is one restart
            // fewer than there were failures: none for a single failure, one for two.
            EXPECT_EQ(_scenes.Restarts, c.MoreFailures);
            EXPECT_EQ(Disk(), c.After);
            // A start from the files, later, is guarded again.
            _level.Start();
            continue;
        }
        EXPECT_THAT(_panels, IsEmpty());
        EXPECT_EQ(_scenes.Restarts, c.MoreFailures + 1);
        const auto fallback = guard.Start();
        // The backup carries the fixture's id and a new game does not.
        EXPECT_EQ(fallback->Id() == FixtureId, c.End == Ends::Backup);
        EXPECT_FALSE(guard.MaySave());
        // Refused only from here on, so that the choice of the fallback is not disturbed and just
        // the replacement fails.
        if (c.IsReadOnly) _disk.BeforeOperation = refuseWrites;
        _level.Start();
        _files.Flush();
        // The level's start triggers the replacement, and saving is allowed as soon as that has
        // succeeded.
        EXPECT_EQ(guard.MaySave(), !c.IsReadOnly);
        if (c.IsReadOnly) {
            EXPECT_EQ(FinishedFiles(), before);
            EXPECT_THAT(_banners, IsEmpty());
            // Each save round tries again, and nothing is saved meanwhile.
            guard.ReplaceFiles();
            _files.Flush();
            EXPECT_FALSE(guard.MaySave());
            // Written directly into the folder, so the refusal does not apply to it. The guard now
            // finds a main file that it did not load and has to keep that one too, under the
            // number 2.
            if (c.PutBack) Disk()[Main] = *c.PutBack;
            _disk.BeforeOperation = {};
            guard.ReplaceFiles();
            _files.Flush();
            EXPECT_TRUE(guard.MaySave());
        }
        Folder after = FinishedFiles();
        if (c.End == Ends::NewGame) {
            // The new game's first save writes the main file.
            EXPECT_EQ(after[Main], c.PutBack.value_or(main));
            // The cases list just the kept files for a new game, so the main file is taken out
            // before comparing.
            after.erase(Main);
            // The player is told when a new game has taken the place of a school. A fallback to
            // the backup passes without a banner.
            EXPECT_THAT(_banners, ElementsAre(HasSubstr(KeptMain)));
        } else {
            EXPECT_THAT(_banners, IsEmpty());
        }
        EXPECT_EQ(after, c.After);
        // Once done, it is not done again.
        guard.ReplaceFiles();
        // For a new game the old main file is still there beside those listed, hence one more: the
        // comparison counts as 1 when true.
        EXPECT_EQ(FinishedFiles().size(), c.After.size() + (c.End == Ends::NewGame));
        EXPECT_TRUE(guard.MaySave());
    }
    TakeErrors();
}

// A quit, or a savegame that replaces the one in play (a cloud download, the debug load), before the next save round.
TEST_F(SavegameTest, WhatLeavesAsTheFolderTakesWritesAgainReplacesTheFilesAndThenSaves) {
    // The failed main file has 12.5 gems, the backup that is played instead has 7.5, and 77 marks
    // what is to be saved at the end.
    const std::string main = GoodFile();
    const std::string other = FixtureWith(R"({"SuperCash": 12.5})", R"({"SuperCash": 7.5})");
    for (const bool isQuit : {false, true}) {
        SCOPED_TRACE(isQuit ? "a quit" : "a replacement");
        Disk() = {{Main, main}, {Backup, other}};
        _level.IsPlaying.SetValue(false);
        Guard().Start();
        FailStart();
        // Lives for one round, so the savegame of the quit and that of the replacement do not
        // share a scheduler.
        di::Container scope{&_project};
        StartGuardedSavegame(scope);
        RefuseWrites();
        _level.Start();
        _files.Flush();
        ASSERT_FALSE(Guard().MaySave());

        // The folder takes writes again but no save round has passed, so the old files are still
        // waiting to be kept.
        _disk.BeforeOperation = {};
        const int reloads = _scenes.SavegameReloads;
        if (isQuit) {
            scope.Resolve<SuperCashSavegame>().SuperCash = 77;
            // The save on quitting has to do both, in this order: keep the failed main file, then
            // write the 77 gems over it.
            _loop.Quit();
        } else {
            ASSERT_TRUE(scope.Resolve<SavegameStorageModel>().ReplaceLocal(
                FixtureWith(R"({"SuperCash": 12.5})", R"({"SuperCash": 77})")));
            EXPECT_EQ(_scenes.SavegameReloads, reloads + 1);
        }
        // The failed file must be under its kept name by now. Saving first would have destroyed
        // it.
        EXPECT_EQ(Disk().at(KeptMain), main);
        EXPECT_EQ(StoredGems(Main), 77);
        // The reload starts from it.
        EXPECT_EQ(Loader().LoadLocal().Savegame->Record<SuperCashSavegame>().SuperCash, 77);
    }
    TakeErrors();
}

// The replacement is accepted although the folder refuses writes. It lives in memory until it has
// started, and if it cannot start, the files are the fallback.
TEST_F(SavegameTest, AReplacementThatTheFilesHaveNotTakenStartsFromMemoryAndFallsBackToThem) {
    const std::string backup = FixtureWith(R"({"SuperCash": 12.5})", R"({"SuperCash": 7.5})");
    Disk() = {{Main, "torn"}, {Backup, backup}};
    RefuseWrites();
    std::vector<bool> refusals;
    Guard().OnReplacementRefused().Subscribe([&](bool isOwn) { refusals.push_back(isOwn); }).Detach();
    _level.IsPlaying.SetValue(false);
    {
        // The scope ends with this block, as the savegame in play does on a reload. What is left
        // of the replacement is held outside it, in the project's services.
        di::Container scope{&_project};
        StartGuardedSavegame(scope);
        _level.Start();
        ASSERT_TRUE(scope.Resolve<SavegameStorageModel>().ReplaceLocal(
            FixtureWith(R"({"SuperCash": 12.5})", R"({"SuperCash": 77})")));
    }
    _level.IsPlaying.SetValue(false);
    // None of the files holds 77 gems, so this can come from memory alone.
    EXPECT_EQ(Guard().Start()->Record<SuperCashSavegame>().SuperCash, 77);
    // The damaged file is still to be kept aside before anything is written over it.
    EXPECT_FALSE(Guard().MaySave());
    EXPECT_EQ(FinishedFiles(), (Folder{{Main, "torn"}, {Backup, backup}}));

    const int restarts = _scenes.Restarts;
    FailStart();
    // The failed replacement is given up with one restart and one notice, and the next start goes
    // back to the files, where the backup with 7.5 gems is the first that loads.
    EXPECT_EQ(_scenes.Restarts, restarts + 1);
    EXPECT_EQ(refusals, std::vector<bool>{true});
    EXPECT_EQ(Guard().Start()->Record<SuperCashSavegame>().SuperCash, 7.5);
    _disk.BeforeOperation = {};
    _level.Start();
    _files.Flush();
    // The damaged file from the beginning is still kept in the end, after everything that came
    // between.
    EXPECT_EQ(FinishedFiles(), (Folder{{Main, backup}, {Backup, backup}, {KeptMain, "torn"}}));
    TakeErrors();
}

// The first try moves the main file aside and then fails, the second finishes the work. The banner
// must name the files of both tries, although the second has moved just the backup.
TEST_F(SavegameTest, ARetriedReplacementTellsOfEveryFileKeptOverItsTries) {
    bool isWriteRefused = true;
    // The main file is too large to read for as long as it exists under that name. A temporary
    // file is refused once, after the main file has been moved: exchange clears the flag as it
    // reads it.
    _disk.BeforeOperation = [&](const std::string& name) {
        if (name == Main && _disk.Files.contains(Main)) throw files::FileTooLargeException(name);
        // Once the main file has been moved aside, the step fails.
        if (name.ends_with(".tmp") && _disk.Files.contains(KeptMain) && std::exchange(isWriteRefused, false)) {
            throw files::FileException("The disk is full.");
        }
    };
    Disk() = {{Main, "endless"}, {Backup, "torn"}};
    EXPECT_TRUE(LoadAndPlay());
    // A replacement that is half done is not announced yet.
    EXPECT_THAT(_banners, IsEmpty());
    Guard().ReplaceFiles();
    _files.Flush();
    EXPECT_EQ(FinishedFiles(), (Folder{{KeptMain, "endless"}, {KeptBackup, "torn"}}));
    EXPECT_THAT(_banners, ElementsAre(HasSubstr("savegame_kept_1.json, savegame_bkp_kept_1.json")));
    _disk.BeforeOperation = {};
    TakeErrors();
}

// The message about files that cannot be kept yet is logged once for each start. It must not be
// silenced for good after the first.
TEST_F(SavegameTest, EachStartWhoseFilesCannotBeReplacedYetSaysSo) {
    const std::string other = FixtureWith(R"({"SuperCash": 12.5})", R"({"SuperCash": 7.5})");
    for (int start = 0; start < 2; ++start) {
        Disk() = {{Main, GoodFile()}, {Backup, other}};
        _level.IsPlaying.SetValue(false);
        Guard().Start();
        FailStart();
        ASSERT_EQ(Guard().Start()->Record<SuperCashSavegame>().SuperCash, 7.5);
        RefuseWrites();
        _level.Start();
        _files.Flush();
        // Lifted so that the next round can begin, without a save round in between that would
        // finish the replacement.
        _disk.BeforeOperation = {};
    }
    const auto errors = TakeErrors();
    // Two starts, two messages. Other errors, such as that of the broken level, are not counted.
    EXPECT_EQ(
        std::ranges::count_if(
            errors, [](const std::string& line) { return line.find("cannot be kept aside yet") != std::string::npos; }),
        2);
}

// Once the start has failed, the full save, the timers and the quit must each leave the folder
// alone, even though the savegame in memory has changed.
TEST_F(SavegameTest, ASavegameWhoseStartFailedSavesNothing) {
    StartPlaying();
    const Folder before = Disk();
    Gems() = 99;
    FailStart();
    Scheduler().SaveAll();
    // Gives the timers of the main file and the backup several chances to fire.
    Wait(60);
    _loop.Quit();
    EXPECT_EQ(Disk(), before);
    TakeErrors();
}

// Here the level had already started when it broke, so the savegame is not to blame: one restart,
// no fallback, no file kept, and saving stays allowed.
TEST_F(SavegameTest, ALevelThatFailsAfterItsSavegameStartedStartsOverFromTheFiles) {
    StartPlaying();
    _level.Start();
    const Folder before = FinishedFiles();
    FailStart();
    EXPECT_EQ(_scenes.Restarts, 1);
    EXPECT_EQ(FinishedFiles(), before);
    EXPECT_TRUE(_project.Resolve<ISavegameStartGuard>().MaySave());
    TakeErrors();
}

// Lets each disk operation of a full save fail in turn and cuts the power after it. A file must
// then hold the old or the new savegame, never a mixture.
TEST_F(SavegameTest, ASaveThatFailsAtAnyStepLeavesWhollyOldOrWhollyNewFiles) {
    StartPlaying();
    // Puts 99 in and gives back the 12.5 that the files hold.
    const double oldGems = std::exchange(Gems(), 99);
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE(step);
        Disk() = {{Main, GoodFile()}, {Backup, GoodFile()}};
        _disk.FailOperation(step);
        Scheduler().SaveAll();
        _files.Flush();
        if (_disk.IsFailurePending()) break;
        _disk.CutPower();

        const std::vector gems{StoredGems(Main), StoredGems(Backup)};
        EXPECT_THAT(gems, testing::Each(testing::AnyOf(oldGems, 99)));
        // The main file and the backup are saved apart from each other, so one failure spoils at
        // most one of them.
        EXPECT_THAT(gems, Contains(99));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The disk failed.")));
    }
    // Guards the loop itself: if it ended after a few steps, the failures would not have reached
    // the writing of both files.
    EXPECT_GT(step, 8);
    // The last saver ran in every round, the final one without a failure included. A saver that
    // fails must not stop those after it.
    EXPECT_EQ(_lastSaver.Saves, step);
}

TEST_F(SavegameTest, SaversRunOnTheirOwnTimersWithoutAnnouncing) {
    StartPlaying();
    // Announcing belongs to full saves. If a timer did it, this would fail the test.
    Scheduler().OnBeforeSaving().Subscribe([] { ADD_FAILURE(); }).Detach();
    // Sets the gems first and then waits, so a file that holds this call's number was written
    // during its wait.
    const auto storedAfter = [&](double seconds, double gems) {
        Gems() = gems;
        Wait(seconds);
        return std::pair(StoredGems(Main), StoredGems(Backup));
    };
    // The waits end at 4.9, 5.1, 14.8, 15.2 and 25.2 s. The main file is written at about 5, 15
    // and 25 s: between 5.1 and 14.8 s it still has 2. The backup is written at about 15 s and not
    // again by 25.2 s, so it keeps the 4.
    EXPECT_EQ(storedAfter(4.9, 1), std::pair(12.5, 12.5));
    EXPECT_EQ(storedAfter(0.2, 2), std::pair(2.0, 12.5));
    EXPECT_EQ(storedAfter(9.7, 3), std::pair(2.0, 12.5));
    EXPECT_EQ(storedAfter(0.4, 4), std::pair(4.0, 4.0));
    EXPECT_EQ(storedAfter(10, 5), std::pair(5.0, 4.0));
    _scope.Dispose();
    // The savers end with their scope: 30 s on, both files still hold what they held before.
    EXPECT_EQ(storedAfter(30, 6), std::pair(5.0, 4.0));
}

TEST_F(SavegameTest, PauseAndQuitSaveEverythingUnlessSuspended) {
    StartPlaying();
    Gems() = 0;
    // Every announcement adds one gem before the files are written, so the stored number also
    // counts the announced rounds.
    Scheduler().OnBeforeSaving().Subscribe([&] { ++Gems(); }).Detach();
    _loop.Pause();
    _loop.Resume();
    // One pause gives one round, and coming back from it gives none. The backup is written along
    // with the main file.
    EXPECT_EQ(StoredGems(Backup), 1);

    Scheduler().Suspend();
    Gems() = 10;
    _loop.Pause();
    _loop.Resume();
    // Longer than the 15 s after which both files would have been written by their timers.
    Wait(16);
    EXPECT_EQ(StoredGems(Main), 1);
    Scheduler().Resume();
    // However many saves were held back, one is made up for: 10 and a single announcement make 11.
    EXPECT_EQ(StoredGems(Main), 11);

    // This subscriber comes after the one that counts, so the gem is added and then the exception
    // is thrown. The save on quitting has to go on regardless and store 12.
    Scheduler().OnBeforeSaving().Subscribe([] { throw Exception("Stamping failed."); }).Detach();
    _loop.Quit();
    EXPECT_EQ(StoredGems(Main), 12);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stamping failed.")));
}

// The backup is the way back if the main file's savegame cannot start a level, so it must not take
// one that has not proved that it can.
TEST_F(SavegameTest, TheBackupTakesOnlyASavegameThatALevelPlays) {
    StartPlaying();
    const auto stored = [&] { return std::pair(StoredGems(Main), StoredGems(Backup)); };
    // As while a level that cannot start is being built.
    _level.IsPlaying.SetValue(false);
    Gems() = 1;
    // A full save with no level playing writes the main file and leaves the backup at 12.5.
    Scheduler().SaveAll();
    EXPECT_EQ(stored(), std::pair(1.0, 12.5));
    // The backup's own timer comes round in this time and must hold back in the same way.
    Wait(20);
    EXPECT_EQ(stored(), std::pair(1.0, 12.5));

    _level.IsPlaying.SetValue(true);
    Scheduler().SaveAll();
    EXPECT_EQ(stored(), std::pair(1.0, 1.0));

    // A replacement is played only after the reload.
    _scope.Resolve<ISavegameReplacerService>().ReplaceSavegame(Loader().TryLoadByText(Fixture(1)));
    Wait(20);
    // The level's flag is still true, but it belongs to the savegame that was replaced. The 25
    // gems of the version 1 fixture reach the main file and not the backup.
    EXPECT_EQ(stored(), std::pair(25.0, 1.0));
}

TEST_F(SavegameTest, OnlyATextThatLoadsReplacesTheSavegame) {
    StartPlaying();
    auto& storage = _scope.Resolve<SavegameStorageModel>();
    // Replacing is not creating: a listener for new savegames must hear nothing of it.
    _project.Resolve<ISavegameLifecycleProvider>().OnLocalSavegameCreated().Subscribe([] { ADD_FAILURE(); }).Detach();
    const Folder before = Disk();
    // An empty text and one from a later version are both refused with an error, and cause neither
    // a write nor a reload.
    EXPECT_FALSE(storage.ReplaceLocal(""));
    EXPECT_FALSE(storage.ReplaceLocal(R"({"Version":18})"));
    EXPECT_EQ(Disk(), before);
    EXPECT_EQ(_scenes.SavegameReloads, 0);
    EXPECT_EQ(TakeErrors().size(), 2);

    EXPECT_TRUE(storage.ReplaceLocal(Fixture(1)));
    EXPECT_EQ(_scenes.SavegameReloads, 1);
    EXPECT_EQ(Loader().LoadLocal().Savegame->Record<SuperCashSavegame>().SuperCash, 25);
    // Past the 5 s at which the main file is first saved. The old savegame with its 12.5 gems is
    // still in the scope, and its saver must not write over the replacement.
    Wait(6);
    EXPECT_EQ(StoredGems(Main), 25);
}

TEST_F(SavegameTest, PersistenceWritesThroughAndSurvivesTheRemovalOfItsRecord) {
    StartPlaying();
    // Set through the persistence and read from the record: there is no copy in between that would
    // have to be written back.
    _scope.Resolve<TutorialPoolPersistence>()[TutorialType::SwitchSchoolsTutorial].IsCompleted().SetValue(true);
    EXPECT_TRUE(_scope.Resolve<TutorialPoolSavegame>().Tutorials[6].IsCompleted);

    auto& areas =
        _scope.Resolve<SchoolCollectionSavegame>().Schools.at(SchoolGlossary::FirstSchool).UpgradeableAreasSavegame;
    // A reference into the record itself, held over its move to the other collection and over the
    // clearing of that one. Reading 5 at the end requires that removed records stay alive, since a
    // persistence object may still be bound to them.
    const int& level = areas.ActiveAreas.at(AreaGlossary::Classroom1).Items.at(1).CurrentLevel;
    areas.ActiveAreas.MoveTo(areas.InactiveAreas, AreaGlossary::Classroom1);
    areas.InactiveAreas.clear();
    EXPECT_TRUE(areas.ActiveAreas.empty() && areas.InactiveAreas.empty());
    EXPECT_EQ(level, 5);
}

}  // namespace
}  // namespace homeroom
