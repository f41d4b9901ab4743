/*
 * Starts the game on data folders holding damaged, missing, implausible or planted files, and
 * checks what is played, what is logged and which bytes end up under which name. Most tests write
 * the files first, then start, look at the running level, quit and read the folder again, since
 * quitting may write too. The savegames come from PreparedSavegame, with one value bent, or from
 * BackupRoot, whose cash tells which file was loaded. Expected errors are announced before the
 * start that logs them, and many tests end by checking that no others came.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"
#include "app/sessions/session_service.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/economy/boosts/boost_pool.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/funding/funding_model.h"
#include "game/school_day/exams/exams_frequency_model.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "platform/base/guid.h"
#include "platform/device/device_info.h"
#include "platform/files/data_folder.h"
#include "platform/text/format.h"
#include "playtest/temporary_folder.h"
#include "playtest/tutorial_follower.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// The backup's cash, which shows that the backup is the one being played.
constexpr double BackupCash = 4321;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Makes a plain savegame root without an envelope. The version is set on the parsed JSON and not
// on the savegame, so that it can be of another type or from a later build: the tests pass the
// number 18 and the text "17".
std::string BackupRoot(json::Value version = CurrentSavegameVersion) {
    PreparedSavegame savegame;
    savegame.TutorialsDone().School().CashSavegame.Cash = BackupCash;
    json::Value root = json::Parse(savegame.ToJson());
    root.Set("Version", std::move(version));
    return root.ToString();
}

// Takes a full path, and so also reads link targets outside the data folder. The binary mode keeps
// the bytes exact for comparison. A file that cannot be opened gives an empty string.
std::string ReadPath(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Gives the tests restarts on a data folder that they have altered, and checks on income and
// preferences.
class DamagedFiles : public PlayTest {
protected:
    fs::path PathOf(const std::string& name) { return DataFolder() / name; }

    /// Starts with the consent given before, or else gives it.
    void StartAgain() {
        // Has to be looked up before Start, because a first start writes the preferences itself
        // and the answer would then be lost.
        const bool isFirstStart = !fs::exists(PathOf("preferences.json"));
        Start();
        if (isFirstStart) TapWhenReady("acceptButton");
        UntilLevel();
    }

    /// Starts again with this savegame as the only file.
    void StartAgainFrom(const PreparedSavegame& savegame) {
        // Without this, a backup from the case before could be played in place of the savegame
        // under test.
        ClearSavegames();
        WriteFile("savegame.json", savegame.ToJson());
        StartAgain();
    }

    /// The next funding is paid with the boost's factor on it, and the boost says so.
    void ExpectIncomeBoostedBy(double factor) {
        // Needs a running level in which nothing but funding changes the cash, as the first change
        // seen is taken for the payment. With a funding of 40 and a factor of 2, the cash has to
        // grow by exactly 80. A factor of 1 stands for no boost.
        EXPECT_EQ(Get<IBoostInformationProvider>().BoostFactor().Value(), factor);
        const double before = Cash();
        Until([&] { return Cash() != before; });
        EXPECT_EQ(Cash() - before, Get<IFundingModel>().CurrentFundings().Value() * factor);
    }

    // Returns the value as JSON text, so a string comes with its quotes and has to be parsed
    // before it is compared with a plain one. The key must be present, since the result of Find is
    // dereferenced unchecked.
    std::string Preference(std::string_view key) {
        return json::Parse(ReadFile("preferences.json")).Find(key)->ToString();
    }
};

TEST_F(DamagedFiles, AMainSavegameWithALyingVersionOrNoEndIsKeptAsideAndTheBackupPlayed) {
    // Lies outside the data folder and lives for the whole test, so that the link's target is
    // still there to compare after the game has quit.
    const playtest::TemporaryFolder elsewhere;
    const std::string backup = Enveloped(BackupRoot(), CurrentSavegameVersion);
    // Make gets the full path of the main savegame, which the link cases need. WriteFile takes the
    // name alone, hence the calls to filename().
    const struct {
        std::string_view Damage;
        std::function<void(const fs::path&)> Make;
    } cases[] = {
        // One flipped bit in the envelope, which the checksum does not cover: 17 becomes 37 or 81.
        {"version 37", [&](const fs::path& file) { WriteFile(file.filename(), Enveloped(BackupRoot(), 37)); }},
        {"version 81", [&](const fs::path& file) { WriteFile(file.filename(), Enveloped(BackupRoot(), 81)); }},
        {"larger than the game reads",
         [](const fs::path& file) {
             // One byte is written and the file is then stretched to one byte over the limit, the
             // smallest size that has to be refused, without building that much content in memory.
             std::ofstream{file}.put('{');
             fs::resize_file(file, files::DiskFileSystem::MaxFileSize + 1);
         }},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        // The same school kept elsewhere, or another player's: nothing in the data folder is read through a link.
        {"a link to a school kept elsewhere",
         [&](const fs::path& file) {
             PreparedSavegame school;
             // One more than the backup's cash: had the link been followed, the level would show
             // 4322 and not 4321.
             school.TutorialsDone().School().CashSavegame.Cash = BackupCash + 1;
             std::ofstream(elsewhere.Path() / "school.json") << school.ToJson();
             fs::create_symlink(elsewhere.Path() / "school.json", file);
         }},
    };
    ExpectError("JsonParsing");
    ExpectError("savegame.json cannot be read, and is kept as it is as savegame_kept_1.json");
    for (const auto& [damage, make] : cases) {
        SCOPED_TRACE(damage);
        ClearSavegames();
        WriteFile("savegame_bkp.json", backup);
        make(PathOf("savegame.json"));
        // is_symlink looks at the link itself, whereas most other file queries follow it. The
        // facts about the damage are gathered here because the start moves the file.
        const bool isLink = fs::is_symlink(PathOf("savegame.json"));
        const fs::path target = isLink ? fs::read_symlink(PathOf("savegame.json")) : fs::path();
        // The target is read only if it is a regular file, for reading /dev/zero would not end.
        const std::string targetBytes = isLink && fs::is_regular_file(target) ? ReadPath(target) : "";
        // file_size would follow a link, so links count as 0 and are compared by their target
        // instead.
        const auto size = isLink ? 0 : fs::file_size(PathOf("savegame.json"));
        const bool isTooLarge = size > files::DiskFileSystem::MaxFileSize;
        // An oversized file is not read into memory. Its size alone is compared later.
        const std::string damaged = isLink || isTooLarge ? "" : ReadFile("savegame.json");

        StartAgain();
        EXPECT_EQ(Cash(), BackupCash);
        EXPECT_FALSE(IsOpen("Error"));
        Quit();
        // After quitting, the main file is whole again and the same as the backup.
        EXPECT_EQ(ReadFile("savegame_bkp.json"), ReadFile("savegame.json"));
        const fs::path kept = PathOf("savegame_kept_1.json");
        if (isLink) {
            // read_symlink throws on anything but a link, so this also shows that the link itself
            // was set aside, not a copy of what it leads to.
            EXPECT_EQ(fs::read_symlink(kept), target);
            if (!targetBytes.empty()) {
                EXPECT_EQ(ReadPath(target), targetBytes);
            }
        } else if (isTooLarge) {
            EXPECT_EQ(fs::file_size(kept), size);
        } else {
            EXPECT_EQ(ReadFile(kept.filename()), damaged);
        }
    }
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

// For the player, both mean that the school is gone, as when a savegame cannot start and its backup cannot either.
TEST_F(DamagedFiles, BothSavegameFilesDamagedBeginANewGameAndTellWhereTheyAreKept) {
    // Gives the consent and so writes the preferences. The second start then goes to the level
    // without the consent screen.
    StartAgain();
    ClearSavegames();
    WriteFile("savegame.json", "torn");
    WriteFile("savegame_bkp.json", "worn");
    ExpectError("JsonParsing");
    StartAgain();
    EXPECT_FALSE(IsOpen("Error"));
    Until([&] { return Sees("It is kept in the game's folder as savegame_kept_1.json, savegame_bkp_kept_1.json"); });
    // Both files get their own kept name, with their bytes unchanged.
    EXPECT_EQ(ReadFile("savegame_kept_1.json"), "torn");
    EXPECT_EQ(ReadFile("savegame_bkp_kept_1.json"), "worn");
    EXPECT_FALSE(fs::exists(PathOf("savegame_bkp.json")));
    // The first tutorial holds the saves, and the new game's first save writes the main file.
    Wait(30);
    // The damaged bytes are still at the main file's own name as well as at the kept one, whereas
    // the backup has already left its name.
    EXPECT_EQ(ReadFile("savegame.json"), "torn");
    auto& tutorials = Get<ITutorialPoolPersistence>();
    playtest::TutorialFollower(*this).FollowUntil(
        [&] { return tutorials[TutorialType::Introduction1Tutorial].IsCompleted().Value(); }, 200);
    // Taken from the running game, so that the file written next can be matched to this game and
    // not merely seen to differ from "torn".
    const std::string played = Get<ISavegame>().Id();
    Until([&] { return ReadFile("savegame.json") != "torn"; });
    // The new file has to be readable as a savegame, envelope included, and belong to the game
    // being played.
    EXPECT_EQ(SavegameFormat::FromStorable(ReadFile("savegame.json")).Root["Id"].AsString(), played);
    Quit();
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(DamagedFiles, AKeptNameThatIsTakenIsPassedOver) {
    // Leaves preferences and a backup of them that hold the consent. The loop damages only the
    // main one, so its starts need no tap on the accept button.
    StartLevel();
    Quit();
    const std::string backup = Enveloped(BackupRoot(), CurrentSavegameVersion);
    // Each taker occupies the first kept name with something that is not a plain file. The link
    // leads to the data folder itself.
    const struct {
        std::string_view Taker;
        std::function<void(const fs::path&)> Take;
    } cases[] = {
        {"a folder", [](const fs::path& name) { fs::create_directory(name); }},
        {"a folder that holds a file", [](const fs::path& name) { fs::create_directories(name / "inside"); }},
        {"a link to a folder", [](const fs::path& name) { fs::create_directory_symlink(name.parent_path(), name); }},
    };
    ExpectError("JsonParsing");
    ExpectError("preferences.json is damaged");
    for (const auto& [taker, take] : cases) {
        SCOPED_TRACE(taker);
        ClearSavegames();
        for (const std::string stem : {"savegame", "preferences"}) {
            // remove_all deletes a link without following it, which matters here because the link
            // leads to the data folder.
            fs::remove_all(PathOf(stem + "_kept_1.json"));
            // Every case expects its files under the second name, so what the last case left there
            // has to go.
            fs::remove_all(PathOf(stem + "_kept_2.json"));
            take(PathOf(stem + "_kept_1.json"));
        }
        WriteFile("savegame.json", "torn");
        WriteFile("savegame_bkp.json", backup);
        WriteFile("preferences.json", "worn");

        Start();
        UntilLevel();
        EXPECT_EQ(Cash(), BackupCash);
        EXPECT_FALSE(IsOpen("Error"));
        Quit();
        EXPECT_EQ(ReadFile("savegame_kept_2.json"), "torn");
        EXPECT_EQ(ReadFile("preferences_kept_2.json"), "worn");
        // is_directory follows links, so this holds for all three takers and shows that none was
        // replaced by the kept file.
        EXPECT_TRUE(fs::is_directory(PathOf("savegame_kept_1.json")));
        EXPECT_TRUE(fs::is_directory(PathOf("preferences_kept_1.json")));
    }
}

TEST_F(DamagedFiles, StartUpLoadsTheSavegameOnceAndSoLogsItsFaultsOnce) {
    StartLevel();
    Quit();
    // Logged lists the reasons in the order in which they have to appear. A file given as nullopt
    // is not written at all.
    const struct {
        std::string_view Fault;
        std::optional<std::string> Main;
        std::optional<std::string> Backup;
        std::vector<std::string> Logged;
    } cases[] = {
        {"both damaged", "torn", "worn", {"JsonParsing", "JsonParsing"}},
        {"the main file missing", std::nullopt, "worn", {"NoFile"}},
    };
    for (const auto& [fault, main, backup, logged] : cases) {
        SCOPED_TRACE(fault);
        ClearSavegames();
        if (main) WriteFile("savegame.json", *main);
        if (backup) WriteFile("savegame_bkp.json", *backup);
        // Declared before the listener that writes to it, and so destroyed after it.
        std::vector<std::string> lines;
        const error_log::Listener listener([&](std::string_view line) { lines.emplace_back(line); });
        for (const std::string& reason : logged) {
            ExpectError(reason);
        }
        Start();
        UntilLevel();
        std::vector<std::string> reasons;
        for (const std::string& line : lines) {
            // The reason is the first word of the line: "NoFile abc" gives "NoFile". Without a
            // space, find returns npos and the whole line is taken.
            reasons.push_back(line.substr(0, line.find(' ')));
        }
        // Compares number and order too. If both files were loaded twice, the first case would
        // list JsonParsing four times instead of twice. With the main file missing, NoFile is
        // expected alone, although the backup is damaged.
        EXPECT_EQ(reasons, logged);
    }
}

TEST_F(DamagedFiles, ARootFromALaterBuildStillStopsAtTheErrorPanel) {
    // One above the version that the game reads. The loop puts it into an envelope of either
    // version, to show that the root's own number decides.
    const std::string root = BackupRoot(18);
    for (const int envelopeVersion : {17, 18}) {
        SCOPED_TRACE(envelopeVersion);
        ClearSavegames();
        const std::string newer = Enveloped(root, envelopeVersion);
        WriteFile("savegame.json", newer);
        // A whole backup lies ready, yet it must not be played: a savegame from a later build does
        // not count as damaged.
        WriteFile("savegame_bkp.json", Enveloped(BackupRoot(), CurrentSavegameVersion));
        ExpectError("SavegameVersionTooHigh");
        // StartAgain cannot be used here, since it waits for a level and this start ends at the
        // error panel.
        const bool isFirstStart = !fs::exists(PathOf("preferences.json"));
        Start();
        if (isFirstStart) TapWhenReady("acceptButton");
        Until("writeButton");
        EXPECT_TRUE(Sees("Please update the game"));
        Quit();
        // Unlike a damaged file, it stays in place byte for byte, and no kept copy is made.
        EXPECT_EQ(ReadFile("savegame.json"), newer);
        EXPECT_FALSE(fs::exists(PathOf("savegame_kept_1.json")));
    }
}

TEST_F(DamagedFiles, DamagedPreferencesAreKeptAsideAndTheirBackupTakesTheirPlace) {
    StartLevel();
    Quit();
    const std::string whole = ReadFile("preferences.json");
    const std::string deviceId = Preference("Device.UniqueIdentifier");
    // The cases below damage the main file alone and rely on this backup being whole, so the test
    // stops here if it is not.
    ASSERT_EQ(ReadFile("preferences_bkp.json"), whole);
    // In order: cut in half, zero bytes at full length, a syntax error after a valid entry, and
    // JSON that parses but is not an object.
    const std::string cases[] = {
        whole.substr(0, whole.size() / 2),
        std::string(whole.size(), '\0'),
        "{\"GdprConsentProvided\": 1,,}",
        "[]",
    };
    ExpectError("preferences.json is damaged");
    int kept = 0;
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(kept);
        WriteFile("preferences.json", damaged);
        // The consent screen would hold the level back.
        Start();
        UntilLevel();
        // The identifier shows that the backup's values are in use, as a start without preferences
        // makes a new one. Parsing takes off the quotes that Preference leaves on.
        EXPECT_EQ(Get<device::DeviceInfo>().UniqueIdentifier, json::Parse(deviceId).AsString());
        Quit();
        // Kept files stay in the folder from case to case, so the number rises: the four cases
        // fill 1 to 4.
        EXPECT_EQ(ReadFile(fmt::format("preferences_kept_{}.json", ++kept)), damaged);
        EXPECT_EQ(Preference("Device.UniqueIdentifier"), deviceId);
        EXPECT_EQ(ReadFile("preferences_bkp.json"), ReadFile("preferences.json"));
    }

    // Both damaged: a new start, and both kept.
    WriteFile("preferences.json", "torn");
    WriteFile("preferences_bkp.json", "worn");
    ExpectError("preferences_bkp.json is damaged");
    ExpectError("Starting without preferences.json");
    Start();
    TapWhenReady("acceptButton");
    UntilLevel();
    Quit();
    // The fifth, after the four cases above. The backup's kept files are counted separately and
    // start at 1.
    EXPECT_EQ(ReadFile("preferences_kept_5.json"), "torn");
    EXPECT_EQ(ReadFile("preferences_bkp_kept_1.json"), "worn");
    // With both files lost, nothing is left to take the old identifier from.
    EXPECT_NE(Preference("Device.UniqueIdentifier"), deviceId);
}

TEST_F(DamagedFiles, AMissingOrDamagedPreferencesBackupIsWrittenAgainAtStart) {
    StartLevel();
    Quit();
    const std::string whole = ReadFile("preferences.json");
    // The last one is whole, but older than the main file.
    const std::optional<std::string> cases[] = {std::nullopt, whole.substr(0, whole.size() / 2), "[]", "{}"};
    ExpectError("preferences_bkp.json is damaged");
    int kept = 0;
    for (const auto& backup : cases) {
        SCOPED_TRACE(backup.value_or("missing"));
        if (backup) {
            WriteFile("preferences_bkp.json", *backup);
        } else {
            fs::remove(PathOf("preferences_bkp.json"));
        }
        Start();
        UntilLevel();
        // Read while the game is still running, so the backup was mended by the start and not by a
        // save on quitting.
        EXPECT_EQ(ReadFile("preferences_bkp.json"), whole);
        Quit();
        EXPECT_EQ(ReadFile("preferences.json"), whole);
        // The empty object is valid, only out of date, so it is overwritten without being kept.
        // The missing file leaves nothing to keep either.
        if (backup && *backup != "{}") {
            EXPECT_EQ(ReadFile(fmt::format("preferences_bkp_kept_{}.json", ++kept)), *backup);
        }
    }
    // Two of the four backups were damaged, the half file and "[]", so a third kept file must not
    // exist.
    EXPECT_EQ(kept, 2);
    EXPECT_FALSE(fs::exists(PathOf("preferences_bkp_kept_3.json")));
}

TEST_F(DamagedFiles, ImpossibleAmountsLoadAsZeroAndThePlayerCanEarnAgain) {
    // No exam gives a reputation below the prestige level's offset, and no funding tier pays for one below 0.
    const struct {
        double Cash;
        double Gems;
        double Reputation;
    } cases[] = {
        {NaN, 10, 50},  {Infinity, 10, 50}, {-250, 10, 50}, {100, -3, 50},
        {100, NaN, 50}, {100, 10, NaN},     {100, 10, -1},  {100, 10, -1e-9},
    };
    ExpectError("The savegame's");
    for (const auto& [cash, gems, reputation] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(cash, gems, reputation)));
        PreparedSavegame savegame;
        savegame.TutorialsDone().WithReputation(reputation).Data().SuperCashSavegame.SuperCash = gems;
        savegame.School().CashSavegame.Cash = cash;
        StartAgainFrom(savegame);
        // With the clock running, income could mix with the amount added below, and the exact
        // comparison would fail.
        StopClock();
        EXPECT_GE(Cash(), 0);
        EXPECT_GE(Gems(), 0);
        // A finite reputation from 0 up is loaded unchanged, so 50 stays 50, while -1, -1e-9 and
        // NaN become 0.
        EXPECT_EQ(Reputation(), std::isfinite(reputation) && reputation >= 0 ? reputation : 0);
        EXPECT_TRUE(std::isfinite(Cash()) && std::isfinite(Gems()) && std::isfinite(Reputation()));
        // NaN or Infinity plus 40 would stay what it is, so an exact rise shows that the loaded
        // amount can be earned on.
        Get<ICashPersistence>().AddCash(40);
        Wait(1);
        // For a savegame with 100 this is 140, and for one with -250, NaN or Infinity it is 40.
        EXPECT_EQ(Cash(), (std::isfinite(cash) && cash >= 0 ? cash : 0) + 40);
        for (const std::string& text : Texts()) {
            EXPECT_THAT(text, testing::Not(testing::AnyOf(HasSubstr("NaN"), testing::ContainsRegex("-[0-9]"))));
        }
    }
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(DamagedFiles, AnAdvertBoostThatNoAdvertGrantsIsDroppedAndIncomeIsPaidAsUsual) {
    // Only the first row is kept. The largest double is finite and would pass a mere check for
    // infinity, but a funding above 1 times that factor overflows. TotalBoostTimePossible + 1 is
    // the shortest time that is too long.
    const struct {
        double Factor;
        int64_t ActiveTime;
        bool IsKept;
    } cases[] = {
        {2, 1800, true},
        {1e300, 1800, false},
        {std::numeric_limits<double>::max(), 1800, false},
        {-5, 1800, false},
        {0, 1800, false},
        {NaN, 1800, false},
        {2, IAdTimedBoostModel::TotalBoostTimePossible + 1, false},
        {2, 1'000'000'000'000'000, false},
        {2, -1, false},
    };
    ExpectError("The savegame's advert boost");
    for (const auto& [factor, activeTime, isKept] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(factor, activeTime)));
        PreparedSavegame savegame;
        AdBoostSavegame& boost = savegame.TutorialsDone().School().AdBoostSavegame;
        // The boost begins when the session does, so that the row with 1800 is still active when
        // the first funding is paid.
        boost.StartTimestamp.SetTime(Options().Start.UtcStart);
        boost.Factor = factor;
        boost.ActiveTime = activeTime;
        StartAgainFrom(savegame);

        ExpectIncomeBoostedBy(isKept ? factor : 1);
        for (const std::string& text : Texts()) {
            // Ten digits in a row would betray an absurd time or amount on the screen, such as the
            // active time of 1e15.
            EXPECT_THAT(text, testing::Not(testing::ContainsRegex("Infinity|-[0-9]|[0-9]{10}")));
        }
    }
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(DamagedFiles, ABoughtBoostThatTheGameNeverGrantsIsDroppedAndTheOthersArePaid) {
    constexpr int64_t AYear = 365 * 24 * 3600;
    // A factor of 1000 is the highest that is kept, and the row after it holds the next larger
    // double, so the limit is tested to the last bit. The time has no such narrow limit: a whole
    // year passes.
    const struct {
        double Factor;
        int64_t ActiveTime;
        bool IsKept;
    } cases[] = {
        {3, 3600, true},
        // A factor that no bundle has today may be one that a bundle had when it was bought.
        {4, 3600, true},
        // Bundles bought again add up.
        {5, AYear, true},
        {1000, 3600, true},
        {1000.0000000000001, 3600, false},
        {1e9, AYear, false},
        {Infinity, 3600, false},
        {0, 3600, false},
        {-2, 3600, false},
        {NaN, 3600, false},
        {2, -1, false},
    };
    ExpectError("The savegame's boost bought with gems");
    for (const auto& [factor, activeTime, isKept] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(factor, activeTime)));
        PreparedSavegame savegame;
        BoostSavegame boost{.ActiveTime = activeTime, .Factor = factor};
        boost.StartTimestamp.SetTime(Options().Start.UtcStart);
        savegame.TutorialsDone().Data().BoostPoolSavegame.BoostSavegames = {boost};
        StartAgainFrom(savegame);

        // A dropped boost has to be gone from the savegame's record, not merely left out of the
        // income.
        EXPECT_EQ(Get<ISavegame>().Record<BoostPoolSavegame>().BoostSavegames.size(), isKept ? 1U : 0U);
        ExpectIncomeBoostedBy(isKept ? factor : 1);
    }
    EXPECT_TRUE(Errors().HasLogged("a factor of 1000.0000000000001 for 3600 s")) << "not as a factor of 1000";
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(DamagedFiles, ACountdownToTheExamLongerThanAWeekEndsAtTheFirstDaysEnd) {
    // MostDaysUntilExam + 1 is the smallest countdown that is mended. DaysPerExam is an ordinary
    // one and has to load without an error.
    const struct {
        int Days;
        bool IsMended;
    } cases[] = {
        {1'000'000, true},
        {std::numeric_limits<int>::max(), true},
        {IExamsFrequencyModel::MostDaysUntilExam + 1, true},
        {IExamsFrequencyModel::DaysPerExam, false},
    };
    ExpectError("The savegame's days until the exam");
    for (const auto& [days, isMended] : cases) {
        SCOPED_TRACE(days);
        PreparedSavegame savegame;
        savegame.TutorialsDone().School().ExamsSavegame.RemainingDaysUntilExam = days;
        StartAgainFrom(savegame);

        // The number ties the message to this case, as the errors of earlier cases may still be in
        // the log. The comma ends the number, so that 1 would not match a message about 12.
        EXPECT_EQ(Errors().HasLogged(text::Format("were {0},", days)), isMended);
        // Reputation comes from exams, so a rise above 0 shows that one was held, for the mended
        // countdowns as for the ordinary one.
        Until([this] { return Reputation() > 0; }, 300);
    }
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(DamagedFiles, PlayTimeStopsAtItsLimitAndANegativeOneLoadsAsZero) {
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max();
    const auto playTime = [this] { return Get<ISessionService>().OverallPlayTimeTicks(); };
    const auto startWith = [this](int64_t playTimeTicks) {
        PreparedSavegame savegame;
        savegame.TutorialsDone().Data().SessionSavegame.OverallPlayTimeTicks = playTimeTicks;
        StartAgainFrom(savegame);
    };

    // Ten seconds short of the limit, so the 42 seconds of play would pass it by 32. Adding them
    // unchecked would overflow a signed integer.
    startWith(Limit - TimeSpan::FromSeconds(10).Ticks());
    Wait(42);
    EXPECT_EQ(playTime(), Limit);
    Quit();
    StartAgain();
    // The limit also has to survive being saved, loaded and counted on from.
    EXPECT_EQ(playTime(), Limit);
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());

    ExpectError("The savegame's play time was -5 ticks, and is now 0");
    startWith(-5);
    // Not compared with exactly 0, because a little play time may pass between loading and this
    // line.
    EXPECT_LE(playTime(), TimeSpan::FromSeconds(1).Ticks());
    Wait(42);
    // One second less than was waited, which leaves room for how the time is counted but shows
    // that counting goes on from 0.
    EXPECT_GE(playTime(), TimeSpan::FromSeconds(41).Ticks());
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(DamagedFiles, APlainRootWithItsVersionAsTextLoads) {
    // The root goes in without an envelope, and its cash shows that the text "17" was taken as a
    // version.
    StartLevel(BackupRoot("17"));
    EXPECT_EQ(Cash(), BackupCash);
}

TEST_F(DamagedFiles, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    const playtest::TemporaryFolder outside;
    const fs::path target = outside.Path() / "precious.txt";
    std::ofstream{target} << "precious";
    // A symbolic link would lead a write to the target's path. A hard link is the same file under
    // a second name, so opening it for writing would empty the target, though no link can be seen.
    const struct {
        std::string Name;
        bool IsHardLink;
    } cases[] = {
        {"savegame.json", false}, {"savegame_bkp.json", false}, {"preferences.json", false}, {"savegame.json", true}};
    for (const auto& [name, isHardLink] : cases) {
        SCOPED_TRACE(name + (isHardLink ? ", a hard link" : ""));
        // The game has to be stopped before its data folder is deleted. In the first case none is
        // running yet.
        if (IsRunning()) Quit();
        fs::remove_all(DataFolder());
        fs::create_directory(DataFolder());
        const fs::path planted = PathOf(name + ".tmp");
        if (isHardLink) {
            fs::create_hard_link(target, planted);
        } else {
            fs::create_symlink(target, planted);
        }

        // A first start writes the preferences too.
        StartLevel();
        Wait(16);
        // Shows that the file was really written under its own name. Otherwise an untouched target
        // would prove nothing.
        EXPECT_FALSE(json::Parse(ReadFile(name)).AsObject().empty());
        std::ifstream file(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "precious");
        // symlink_status does not follow the link, so this asks whether the planted name itself is
        // gone, whatever became of the target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(planted)));
    }
}

// A kill before a save's rename leaves the game's own file, whole or cut short, at its temporary name. The next start
// removes it where its bytes are those of a savegame in place, or their start. Any other is kept whole: the save that
// the kill kept from its place, of the same school and the same play time as the one in place (it moves only at a full
// save) but of more play, and a stranger that an exchange brings out just before a kill.
TEST_F(DamagedFiles, WhatAKillLeftAtATemporaryNameGoesUnlessItHoldsWhatNoFileDoes) {
    StartLevel();
    Wait(6);
    // Read twice with 20 seconds between, to get two saves of the same school where the second
    // holds more play.
    const std::string older = ReadFile("savegame.json");
    Wait(20);
    // A save of the school's single savers: no full save has come between, and so the play time is the same.
    const std::string later = ReadFile("savegame.json");
    const auto playTime = [](const std::string& text) {
        return json::Parse(text)["MetaDataSavegame"]["PlayTimeTicks"].AsInt64();
    };
    // These two are what the case rests on: different bytes, yet the same play time, so that time
    // alone cannot tell which save is further on.
    ASSERT_NE(older, later);
    ASSERT_EQ(playTime(older), playTime(later));
    Quit();
    // As a kill just before its rename leaves them: the later save never took the older one's place.
    WriteFile("savegame.json", older);
    WriteFile("savegame_bkp.json", older);
    PreparedSavegame prepared;
    json::Value stranger = json::Parse(prepared.TutorialsDone().ToJson());
    // Another Id makes it a different school from the one in place.
    stranger.Set("Id", Guid{2, 2}.ToString());
    // The first and third hold what no file in place does and have to be kept. The second is the
    // beginning of the savegame in place and the fourth is equal to it, so both may go.
    const std::map<std::string, std::string> leftovers = {
        {"savegame.json.4d2-0badcafe.tmp", later},
        {"savegame_bkp.json.4d2-0badcafe.tmp", older.substr(0, older.size() / 2)},
        {"savegame.json.5e3-0badcafe.tmp", stranger.ToString()},
        {"savegame.json.6f4-0badcafe.tmp", older},
    };
    for (const auto& [name, bytes] : leftovers)
        WriteFile(name, bytes);

    StartAgain();
    Get<files::FileStore>().Flush();
    // All four temporary names have to be free, those of the two kept files too.
    for (const auto& [name, bytes] : leftovers)
        EXPECT_FALSE(fs::exists(PathOf(name))) << name;
    // Which of the two gets the first number is left open, so they are compared in any order.
    EXPECT_THAT((std::vector{ReadPath(PathOf("savegame_kept_1.json")), ReadPath(PathOf("savegame_kept_2.json"))}),
                testing::UnorderedElementsAre(stranger.ToString(), later));
    // A third kept file would mean that a leftover with nothing new in it had been kept as well.
    EXPECT_FALSE(fs::exists(PathOf("savegame_kept_3.json")));
    EXPECT_FALSE(fs::exists(PathOf("savegame_bkp_kept_1.json")));
}

}  // namespace
}  // namespace homeroom
