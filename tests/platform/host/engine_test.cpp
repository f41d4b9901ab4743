#include "support/engine_test.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/files/data_folder.h"
#include "platform/host/command_line.h"
#include "platform/host/input.h"
#include "platform/host/scene_loader.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"
#include "playtest/commands.h"
#include "support/eventually.h"
#include "support/helper_process.h"

namespace homeroom::host {
namespace {

using namespace testing;

std::string ReadAll(const std::filesystem::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

/// A scene that writes down its beginning and its end.
class NotedScene final : public IScene {
public:
    NotedScene(std::vector<std::string>& events, std::string name) : _events(events), _name(std::move(name)) {
        _events.push_back("load " + _name);
    }
    void Unload() override { _events.push_back("unload " + _name); }

private:
    std::vector<std::string>& _events;
    std::string _name;
};

class HostTest : public EngineTest {
protected:
    void SetUp() override { Start(); }

    void RegisterScene(int index, const std::string& name) {
        Get<SceneLoader>().Register(index, [this, name] { return std::make_unique<NotedScene>(_events, name); });
    }

    /// A crate in the middle of the screen.
    void AddCrate() {
        const scene::Node crate = Get<scene::World>().Root().AddChild("crate");
        crate.AddTapBox({{-2, 0, -2}, {2, 2, 2}});
        Note(crate.OnTap(), "crate");
    }

    template <class T>
    void Note(const rx::Observable<T>& stream, const std::string& event) {
        stream.Subscribe([this, event] { _events.push_back(event); }).AddTo(_subscriptions);
    }

    std::vector<json::Value> Play(const std::string& text) {
        std::istringstream script(text);
        std::stringstream output;
        _scriptPassed = playtest::RunScript(*this, script, output);
        std::vector<json::Value> answers;
        for (std::string line; std::getline(output, line);) {
            answers.push_back(json::Parse(line));
        }
        return answers;
    }

    std::vector<std::string> _events;
    bool _scriptPassed = false;
};

TEST_F(HostTest, ScenesLoadInOrderOnLaterFramesAndEndNewestFirst) {
    RegisterScene(1, "a");
    RegisterScene(2, "b");
    auto& scenes = Get<SceneLoader>();
    rx::Observable<> first;
    Engine().Loop().Post([&] {
        first = scenes.Load(1);
        Note(scenes.Load(2), "b is there");
        scenes.Load(1);
    });

    RunFrames();
    EXPECT_THAT(_events, IsEmpty());
    RunFrames();
    EXPECT_THAT(_events, ElementsAre("load a"));
    EXPECT_FLOAT_EQ(scenes.Progress(), 1.0F / 3);
    RunFrames(2);
    Note(first, "told late");
    scenes.SetActiveScene(2);
    EXPECT_EQ(scenes.ActiveScene(), 2);
    Quit();

    EXPECT_THAT(_events, ElementsAre("load a", "load b", "b is there", "told late", "unload b", "unload a"));
}

TEST_F(HostTest, ASceneThatFailsIsReportedAndHoldsNothingUp) {
    auto& scenes = Get<SceneLoader>();
    scenes.Register(1, []() -> std::unique_ptr<IScene> { throw Exception("broken scene"); });
    RegisterScene(2, "b");
    scenes.Load(1);
    scenes.Load(7)
        .Subscribe([] {}, [this](const Error& error) { _events.push_back(MessageOf(error)); })
        .AddTo(_subscriptions);
    scenes.Load(2);
    scenes.Unload(2);
    RunFrames(4);

    EXPECT_THAT(Errors().Unexpected(), ElementsAre(HasSubstr("broken scene")));
    ExpectError("broken scene");
    EXPECT_THAT(_events, ElementsAre("There is no scene 7.", "load b", "unload b"));
    EXPECT_FALSE(scenes.IsLoaded(1));
    EXPECT_THAT(ReadFile("logs/homeroom.log"), HasSubstr("broken scene"));
}

TEST_F(HostTest, TheWorldGetsOnlyTheTapsThatNoWidgetTakes) {
    AddCrate();
    const Vector2 crate = FindTarget("crate")->Point;
    Tap("crate");
    Drag(crate, crate + Vector2(30, 0));
    EXPECT_THAT(_events, ElementsAre("crate"));

    const widgets::View dialog(Get<widgets::Stage>().Load("device/StoreDialog.qml"));
    RunFrames();
    EXPECT_THROW(Tap("crate"), playtest::PlayException);
    Tap(crate);
    EXPECT_TRUE(Get<Input>().IsPointerOverInterface());
    EXPECT_THAT(_events, ElementsAre("crate"));
}

TEST_F(HostTest, ACoveredOrScrolledAwayButtonIsMissedAndADragScrollsWithoutClicking) {
    auto& stage = Get<widgets::Stage>();
    const widgets::View sheet(stage.Load("gallery/SheetGallery.qml"));
    const widgets::ScrollView list(sheet, "list");
    std::deque<widgets::View> tiles;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "tile" + std::to_string(i);
        tiles.emplace_back(stage.Load("gallery/GalleryTile.qml", list)).SetName(name);
        Note(widgets::PointerArea(sheet, name).OnClicked(), name);
    }
    Until("tile4");
    Tap("tile0");
    EXPECT_FALSE(CanTap("tile23"));

    const Vector2 start = FindTarget("tile4")->Point;
    Drag(start, start - Vector2(0, 250));
    Wait(1);
    EXPECT_THROW(Tap("tile0"), playtest::PlayException);
    Pointer().Move(start);
    Wheel(-20);
    Until("tile23");
    Tap("tile23");

    const Vector2 last = FindTarget("tile23")->Point;
    const widgets::View dialog(stage.Load("device/StoreDialog.qml", stage.Layer(widgets::SortingLayers::System)));
    EXPECT_FALSE(CanTap("tile23"));
    Tap(last);
    EXPECT_THAT(_events, ElementsAre("tile0", "tile23"));
}

TEST_F(HostTest, InputHoldsEachEventForOneFrame) {
    const Input& input = Get<Input>();
    input.OnKey().Subscribe([this](const std::string& key) { _events.push_back(key); }).AddTo(_subscriptions);
    const auto buttonAfterAFrame = [&] {
        RunFrames();
        return std::tuple(input.WasPressed(), input.IsHeld(), input.WasReleased());
    };

    Pointer().Press({10, 20});
    EXPECT_EQ(buttonAfterAFrame(), std::tuple(true, true, false));
    Pointer().Move({50, 60});
    EXPECT_EQ(buttonAfterAFrame(), std::tuple(false, true, false));
    EXPECT_EQ(input.PointerPosition(), Vector2(50, 60));
    Pointer().Release();
    EXPECT_EQ(buttonAfterAFrame(), std::tuple(false, false, true));

    Wheel(-2);
    EXPECT_EQ(input.WheelSteps(), -2);
    Key("F1");
    EXPECT_EQ(input.WheelSteps(), 0);
    EXPECT_THAT(_events, ElementsAre("F1"));
}

TEST_F(HostTest, OneFingerTapsButAPinchOrAnInterruptedPressDoesNot) {
    AddCrate();
    Input& input = Get<Input>();
    const Vector2 crate = FindTarget("crate")->Point;
    const auto phasesAfter = [&](std::initializer_list<Touch> touches) {
        for (const Touch& touch : touches) {
            input.Report(touch);
        }
        RunFrames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input.Touches()) {
            phases.push_back(touch.Phase);
        }
        return phases;
    };
    using enum TouchPhase;

    EXPECT_THAT(phasesAfter({{1, crate, Began}, {1, crate, Moved}}), ElementsAre(Began));
    EXPECT_THAT(phasesAfter({{2, {0, 0}, Began}}), ElementsAre(Stationary, Began));
    EXPECT_THAT(phasesAfter({{1, crate, Ended}, {2, {5, 5}, Moved}}), ElementsAre(Ended, Moved));
    EXPECT_THAT(phasesAfter({{2, {5, 5}, Ended}}), ElementsAre(Ended));

    phasesAfter({{3, crate, Began}});
    Away(1);
    EXPECT_THAT(phasesAfter({{3, crate, Ended}}), IsEmpty());
    EXPECT_THAT(_events, IsEmpty());

    phasesAfter({{4, crate, Began}, {4, crate, Ended}});
    EXPECT_THAT(_events, ElementsAre("crate"));
}

TEST_F(HostTest, ThePauseComesBeforeTheCalendarMovesAndTimersDoNotNotice) {
    Loop& loop = Engine().Loop();
    const DateTime start = loop.UtcNow();
    std::vector<TimeSpan> heardAt;
    loop.OnPause().Subscribe([&] { heardAt.push_back(loop.UtcNow() - start); }).AddTo(_subscriptions);
    Note(rx::Timer(TimeSpan::FromSeconds(1)), "timer");

    Away(3600);

    EXPECT_THAT(heardAt, ElementsAre(TimeSpan::Zero(), TimeSpan::FromHours(1)));
    EXPECT_THAT(_events, IsEmpty());
}

TEST_F(HostTest, AQuitKeepsWhatAKillLoses) {
    Get<files::Preferences>().SetInt("BeforeQuit", 1);
    Restart();
    Get<files::Preferences>().SetInt("BeforeKill", 1);
    Note(Engine().Loop().OnQuit(), "quit");
    EXPECT_THROW(files::InstanceLock{DataFolder()}.Take(), files::FolderInUseException);
    Kill();
    Restart();

    EXPECT_TRUE(Get<files::Preferences>().HasKey("BeforeQuit"));
    EXPECT_FALSE(Get<files::Preferences>().HasKey("BeforeKill"));
    EXPECT_THAT(_events, IsEmpty());
}

TEST_F(HostTest, EveryRunCanTakeAPictureOfWorldAndInterface) {
    const auto shoot = [this] {
        RunFrames();
        Shot(DataFolder() / "shot.ppm");
        return ReadFile("shot.ppm");
    };
    const auto lastPixel = [](const std::string& picture) { return picture.substr(picture.size() - 3); };

    for (int run = 0; run < 2; ++run, Restart()) {
        Get<scene::World>().SetBackground(Color::FromRgb(0x414243));
        EXPECT_EQ(lastPixel(shoot()), "ABC");
        const widgets::View dimmer(Get<widgets::Stage>().Load("device/AdvertCard.qml"));
        EXPECT_NE(lastPixel(shoot()), "ABC");
    }
}

TEST_F(HostTest, AScriptGetsOneAnswerForEachCommand) {
    struct Probe final : IProbe {
        void Report(GameReport& report) const override {
            report = {
                .Panels = {"Shop"}, .Time = "08:15", .Characters = {{"7", "cook", {1, 0, 2}, "Idle", "Cafeteria"}}};
        }
    };
    Engine().Services().Bind<Probe>().As<IProbe>();
    AddCrate();
    Note(Engine().Loop().OnQuit(), "quit");
    error_log::Write("a known fault");

    const auto answers =
        Play("# A comment\n\nexpect-error known fault\nuntil crate 1\ntap crate\nfail sign-in on\nlook\nworld\n");

    EXPECT_TRUE(_scriptPassed);
    EXPECT_THAT(_events, ElementsAre("crate", "quit"));
    ASSERT_EQ(answers.size(), 6);
    EXPECT_EQ(answers[4]["panels"].ToString(), R"(["Shop"])");
    EXPECT_EQ(answers[4]["targets"].AsArray().at(0)["name"].AsString(), "crate");
    EXPECT_EQ(answers[5]["characters"].AsArray().at(0)["kind"].AsString(), "cook");
}

TEST_F(HostTest, AScriptWithABadCommandGoesOnAndFails) {
    const auto answers = Play(
        "dance\nwait\nwait nan\nwait -1\ntap nothing\nuntil nothing 0.2\nfail kettle on\nkey Nope\n"
        "wait 1\nkill\nwait 1\n");

    EXPECT_FALSE(_scriptPassed);
    ASSERT_EQ(answers.size(), 10);
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].Contains("error"), i < 8) << answers[i].ToString();
    }
}

/// A new folder of its own under the tests' temporary one.
std::string NewFolder() {
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    return mkdtemp(root.data());
}

/// A new folder that a death test's process shares: that process runs the test again, and finds the folder by the
/// name that it inherits, so that the test can look at what it left there. The test unsets the name at its end.
std::string FolderSharedWithDeath(const std::string& variable) {
    if (const char* inherited = std::getenv(variable.c_str())) return inherited;
    std::string folder = NewFolder();
    setenv(variable.c_str(), folder.c_str(), 1);
    return folder;
}

// A folder that stops answering as the game ends, as a network home does when its server goes away. A lost display
// saves as the game leaves, and its end then follows; a quit ends the engine alone. Either ends once the folder has
// answered nothing for its limit, says so, and says by its status that something was not written.
TEST(EngineEnd, OnAFolderThatHasStoppedAnsweringWaitsItsLimitSaysWhatItCouldNotWriteAndFails) {
    using namespace std::chrono_literals;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = NewFolder();
    constexpr auto Silence = 500ms;
    const auto hold = [](files::FileStore& files) {
        files.RunInBackground([](files::IFileSystem&) { std::promise<void>().get_future().wait(); });
        files.WriteInBackground("savegame.json", "the session");
    };
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EXIT(
        {
            EndWithin(60s);
            Engine engine({.DataFolder = folder, .FolderSilenceLimit = Silence});
            hold(engine.Services().Resolve<files::FileStore>());
            const auto leaving = std::chrono::steady_clock::now();
            engine.SaveOnLeaving();
            if (std::chrono::steady_clock::now() - leaving > Silence + 2s) std::_Exit(3);
        },
        ExitedWithCode(EXIT_FAILURE),
        "has answered nothing for 0.5 s, so the game ends without writing savegame.json, and 1 other change of its "
        "files");
    EXPECT_EXIT(
        {
            EndWithin(60s);
            Engine engine({.DataFolder = folder, .FolderSilenceLimit = Silence});
            hold(engine.Services().Resolve<files::FileStore>());
            engine.Loop().Quit();
        },
        ExitedWithCode(EXIT_FAILURE), "so the game ends without writing savegame.json");
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2 * Silence + 10s);
    std::filesystem::remove_all(folder);
}

// A folder that holds the log's calls alone, as a sync client that holds the one file it uploads: the end writes the
// savegame and the preferences, waits a moment for the log and no longer, however long the folder's silence limit,
// says what the log lacks, and lets another machine in, at a quit and as the display goes.
TEST(EngineEnd, OnAFolderThatHoldsTheLogWritesEverythingElseAndWaitsAMomentForTheLog) {
    using namespace std::chrono_literals;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Far longer than the end may take: it waits for no silence limit for the log.
    constexpr auto Silence = 120s;
    for (const bool isQuit : {false, true}) {
        SCOPED_TRACE(isQuit ? "a quit" : "the display lost");
        const std::string variable = fmt::format("HOMEROOM_TEST_HELD_LOG_FOLDER_{}", isQuit);
        const std::string folder = FolderSharedWithDeath(variable);
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EXIT(
            {
                EndWithin(60s);
                std::atomic<std::thread::id> logLane;
                Engine engine({.DataFolder = folder, .FolderSilenceLimit = Silence, .BeforeEachFolderCall = [&] {
                                   if (std::this_thread::get_id() == logLane.load())
                                       std::promise<void>().get_future().wait();
                               }});
                engine.Services().Resolve<files::DataFolder>().LogFiles().RunAndWait(
                    [&](files::IFileSystem&) { logLane = std::this_thread::get_id(); });
                error_log::Write("held");
                error_log::Write("held too");
                engine.Services().Resolve<files::FileStore>().WriteInBackground("savegame.json", "the session");
                engine.Services().Resolve<files::Preferences>().SetString("Consent", "given");
                if (!isQuit) engine.SaveOnLeaving();
                engine.Loop().Quit();
                engine.End();
            },
            ExitedWithCode(EXIT_FAILURE),
            "has taken nothing of the game's log for 2 s once everything else was written, so the game ends without "
            "the log's last [0-9]+ lines; everything else is written");
        EXPECT_LT(std::chrono::steady_clock::now() - began, 20s);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "savegame.json"));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "preferences.json"));
        // Another machine that shares the folder is let in at once.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / files::InstanceLock::FileName));
        unsetenv(variable.c_str());
        std::filesystem::remove_all(folder);
    }
}

// A quit on a folder that stops answering until after the end has given up on it, as a network home whose server is
// back a little later: the process cannot end before the folder lets go of the call that it holds, and once it does,
// the lock goes before the process ends, so that another machine is let in at once; what the end said it could not
// write stays unwritten.
TEST(EngineEnd, AQuitGivenUpOnAFolderThatAnswersAgainReleasesTheLockBeforeItEnds) {
    using namespace std::chrono_literals;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* Variable = "HOMEROOM_TEST_ANSWERED_AGAIN_FOLDER";
    const std::string folder = FolderSharedWithDeath(Variable);
    constexpr auto Silence = 2s;
    EXPECT_EXIT(
        {
            EndWithin(60s);
            Engine engine({.DataFolder = folder, .FolderSilenceLimit = Silence});
            auto& files = engine.Services().Resolve<files::FileStore>();
            const auto isHeld = std::make_shared<std::atomic<bool>>(true);
            files.RunInBackground([isHeld](files::IFileSystem&) {
                while (*isHeld)
                    std::this_thread::sleep_for(10ms);
            });
            files.WriteInBackground("savegame.json", "the session");
            // The folder answers again a little after the end has given up on it.
            std::thread([&files, isHeld] {
                while (!files.IsSilent())
                    std::this_thread::sleep_for(10ms);
                std::this_thread::sleep_for(300ms);
                *isHeld = false;
            }).detach();
            engine.Loop().Quit();
        },
        ExitedWithCode(EXIT_FAILURE), "so the game ends without writing savegame.json");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / files::InstanceLock::FileName));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "savegame.json"));
    unsetenv(Variable);
    std::filesystem::remove_all(folder);
}

// A folder that answers every call, however slowly, gets every last write, at a quit and as the display goes.
TEST(EngineEnd, OnASlowFolderWritesEverythingAndEndsWell) {
    using namespace std::chrono_literals;
    for (const bool isDisplayLost : {false, true}) {
        SCOPED_TRACE(isDisplayLost ? "the display lost" : "a quit");
        const std::string folder = NewFolder();
        {
            // Each call of the folder is slow, and those of the end take nearly twice as long as it may be silent;
            // the rest of the limit is room for a loaded machine, where one call has been seen to take over 1 s.
            Engine engine({.DataFolder = folder, .FolderSilenceLimit = 2s, .BeforeEachFolderCall = [] {
                               std::this_thread::sleep_for(200ms);
                           }});
            auto& files = engine.Services().Resolve<files::FileStore>();
            for (const char* name : {"a.json", "b.json", "c.json"})
                files.WriteInBackground(name, "kept");
            isDisplayLost ? engine.SaveOnLeaving() : engine.Loop().Quit();
            if (isDisplayLost) {
                for (const char* name : {"a.json", "b.json", "c.json"})
                    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
                // The process ends next, as at a logout, and the player may start again on another machine at once.
                EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / files::InstanceLock::FileName));
            }
            EXPECT_TRUE(engine.End());
        }
        for (const char* name : {"a.json", "b.json", "c.json"})
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / name)) << name;
        std::filesystem::remove_all(folder);
    }
}

// A quit whose last save failed, on a full disk or a folder turned read-only, says on the terminal what is lost since
// when, and why, and says by its status that something was not kept.
TEST(EngineEnd, AQuitWhoseSaveFailedSaysWhatIsLostAndWhyAndFails) {
    const struct {
        std::string_view Case;
        int Error;
    } cases[] = {{"a full disk", ENOSPC}, {"a folder turned read-only", EROFS}};
    for (const auto& [change, error] : cases) {
        SCOPED_TRACE(change);
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        const std::string folder = mkdtemp(root.data());
        const auto failing = std::make_shared<std::atomic<int>>(0);
        Engine engine({.DataFolder = folder, .BeforeEachFolderCall = [failing] {
                           if (const int error = *failing) {
                               throw files::FileException("Could not write: " + std::generic_category().message(error));
                           }
                       }});
        auto& files = engine.Services().Resolve<files::FileStore>();
        files.WriteInBackground("savegame.json", "the last save that landed");
        engine.FlushFiles();
        *failing = error;
        files.WriteInBackground("savegame.json", "the session since");
        engine.Loop().Quit();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(engine.End());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("The game ends without saving savegame.json in the data folder " + folder));
        EXPECT_THAT(said, HasSubstr(std::generic_category().message(error)));
        EXPECT_THAT(said, ContainsRegex("what changed since it was last written, at [0-9][0-9]:[0-9][0-9]:[0-9][0-9], "
                                        "is lost"));
        // Once ended, it answers the same, and says nothing more.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(engine.End());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        *failing = 0;
        EXPECT_EQ(ReadAll(std::filesystem::path(folder) / "savegame.json"), "the last save that landed");
        std::filesystem::remove_all(folder);
    }
}

// A game whose folder another game has taken over says so as it quits, with what was not saved, and fails, though its
// last writes were done before the loss.
TEST(EngineEnd, AQuitAfterTheFolderWasLostToAnotherGameSaysSoAndFails) {
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::string folder = mkdtemp(root.data());
    for (const std::string_view host : {"staffroom-pc", ""}) {
        SCOPED_TRACE(host);
        Engine engine({.DataFolder = folder});
        auto& dataFolder = engine.Services().Resolve<files::DataFolder>();
        dataFolder.Files().WriteInBackground("savegame.json", "the last save that landed");
        engine.FlushFiles();
        dataFolder.SetHolderForTests({.LostTo = [host] { return files::FolderHolder{.Host = std::string(host)}; }});
        engine.Loop().Quit();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(engine.End());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr(fmt::format("Another game, on {}, has taken over the data folder {}, so nothing",
                                                host.empty() ? "this machine" : host, folder)));
    }
    std::filesystem::remove_all(folder);
}

// A start that another running game refused played nothing and kept nothing, and says so by its status; it writes
// nothing into the other game's folder, not even its log.
TEST(EngineEnd, AStartRefusedFails) {
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::string folder = mkdtemp(root.data());
    files::InstanceLock otherGame(folder);
    ASSERT_FALSE(otherGame.Take());
    otherGame.KeepFresh();
    Engine engine({.DataFolder = folder});
    EXPECT_EQ(engine.Services().Resolve<files::DataFolder>().Fault(), std::errc::device_or_resource_busy);
    engine.Loop().Quit();
    EXPECT_FALSE(engine.End());
    // Nothing but the other game's lock file.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, ElementsAre(std::string(files::InstanceLock::FileName)));
    std::filesystem::remove_all(folder);
}

// As a network home whose server is stopped as the game starts, and comes back: the start waits for the folder, far
// past the limit of silence of one wait, with its window up, and begins once the folder answers, with its files as
// they are, as any start does.
TEST(EngineStart, WaitsForAFolderThatDoesNotAnswerAndBeginsOnceItAnswers) {
    using namespace std::chrono_literals;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::string folder = mkdtemp(root.data());
    std::ofstream(std::filesystem::path(folder) / "preferences.json") << R"({"Kept": "from before"})";
    constexpr auto Silence = 200ms;
    constexpr auto Stopped = 2s;
    const auto isHeld = std::make_shared<std::atomic<bool>>(true);
    std::thread server([isHeld, Stopped] {
        std::this_thread::sleep_for(Stopped);
        *isHeld = false;
    });
    const auto began = std::chrono::steady_clock::now();
    {
        Engine engine({.DataFolder = folder, .FolderSilenceLimit = Silence, .BeforeEachFolderCall = [isHeld] {
                           while (*isHeld)
                               std::this_thread::sleep_for(5ms);
                       }});
        EXPECT_GE(std::chrono::steady_clock::now() - began, Stopped);
        auto& dataFolder = engine.Services().Resolve<files::DataFolder>();
        EXPECT_FALSE(dataFolder.Fault());
        EXPECT_FALSE(dataFolder.IsUnanswered());
        EXPECT_TRUE(dataFolder.IsHeldNow());
        EXPECT_EQ(dataFolder.Preferences().GetString("Kept"), "from before");
        // And its waits in play give up on a silence as before.
        *isHeld = true;
        EXPECT_THROW(dataFolder.Files().Read("preferences.json"), files::FilesNotAnsweringException);
        *isHeld = false;
        EXPECT_TRUE(Eventually([&] { return dataFolder.Files().FindUnfinished().IsEmpty(); }));
        engine.Loop().Quit();
        EXPECT_TRUE(engine.End());
    }
    server.join();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "preferences.json"));
    std::filesystem::remove_all(folder);
}

TEST(CommandLineTest, ReadsOptionsAndRefusesBadOnes) {
    const auto parse = [](std::vector<std::string> words) {
        std::vector<char*> arguments;
        for (auto& word : words) {
            arguments.push_back(word.data());
        }
        return CommandLine::Parse(arguments, {});
    };

    const auto command = parse({"--seed", "7", "script", "--now", "2026-01-05T10:00:00+01:00", "--size", "800x600"});
    EXPECT_EQ(command.Options.Start.Seed, 7);
    EXPECT_EQ(command.Options.Start.UtcStart, DateTime(2026, 1, 5, 9));
    EXPECT_EQ(command.Options.Size, glm::ivec2(800, 600));
    EXPECT_THAT(command.Operands, ElementsAre("script"));

    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--data-dir"}, {"--seed", "7x"}, {"--size", "0x9"}, {"--now", "soon"}, {"--fast", "1"}}) {
        EXPECT_THROW(parse(bad), ArgumentException) << bad.front();
    }
}

}  // namespace
}  // namespace homeroom::host
