#include "platform/host/internal/folder_wait.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/device_info.h"
#include "platform/host/engine.h"
#include "platform/host/internal/end_signals.h"
#include "platform/host/internal/offscreen_surface.h"
#include "platform/host/internal/qt_application.h"
#include "support/eventually.h"
#include "support/helper_process.h"

namespace homeroom::host {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The waiting window, with the surfaces that it has made.
struct ShownWait {
    std::vector<Surface*> Made;
    FolderWait Wait{"/home/me/.local/share/homeroom",
                    [this] {
                        auto surface = std::make_unique<OffscreenSurface>(QSize(540, 960));
                        Made.push_back(surface.get());
                        return surface;
                    },
                    false};

    /// A wait that has waited this long so far: a new one after a pause, or the last one that much later. The last one
    /// says how long it has waited by the clock, as the folder's waits do, so that a slow turn in between (the window's
    /// first frame, a busy machine) does not make it look like another.
    void Waited(std::chrono::milliseconds waited, bool isNew = true) {
        if (isNew) {
            std::this_thread::sleep_for(20ms);
            _began = FolderWait::Clock::now() - waited;
        } else {
            std::this_thread::sleep_until(_began + waited);
        }
        Wait.WhileWaiting(FolderWait::Clock::now() - _began);
    }

    FolderWait::Clock::time_point _began;
};

// The start's waits add up, so that a slow folder that keeps each under the few seconds shows the window too, and its
// spinner only ever goes on; after the start, each wait counts by itself.
TEST(FolderWait, AddsUpTheStartsWaitsAndCountsEachByItselfAfterIt) {
    EnsureQtApplication();
    ShownWait start;
    start.Waited(2000ms);
    EXPECT_THAT(start.Made, testing::IsEmpty());
    start.Waited(1100ms);
    ASSERT_EQ(start.Made.size(), 1);
    const Surface& window = *start.Made.front();
    std::vector<std::chrono::milliseconds> spun{window.Elapsed()};
    for (const auto& [waited, isNew] : {std::pair{1150ms, false}, {100ms, true}, {150ms, false}, {60ms, true}}) {
        start.Waited(waited, isNew);
        spun.push_back(window.Elapsed());
    }
    EXPECT_THAT(start.Made, testing::SizeIs(1));
    EXPECT_TRUE(std::ranges::is_sorted(spun)) << testing::PrintToString(spun);
    EXPECT_GT(spun.back(), spun.front());
    start.Wait.End();

    ShownWait played;
    played.Wait.EndStart();
    for (const auto waited : {2000ms, 2900ms, 1500ms})
        played.Waited(waited);
    EXPECT_THAT(played.Made, testing::IsEmpty());
    played.Waited(3000ms);
    EXPECT_THAT(played.Made, testing::SizeIs(1));
}

/// Whether a window of the game's process is on the screen: other tests may show windows of the game's name on the same
/// display meanwhile. Nothing, where a look could not reach the display: a busy server refuses a connection now and
/// then.
std::optional<bool> IsGameWindowShown(pid_t game) {
    const std::string command = fmt::format(
        "unseen='unable to open display'; "
        "tree=$(xwininfo -root -tree 2>&1); case $tree in *\"$unseen\"*) exit 2;; esac; "
        "for id in $(printf '%s\\n' \"$tree\" | grep -F '\"{}\"' | awk '{{print $1}}'); do "
        "pid=$(xprop -id \"$id\" _NET_WM_PID 2>&1); case $pid in *\"$unseen\"*) exit 2;; *' = {}') ;; *) continue;; "
        "esac; "
        "info=$(xwininfo -id \"$id\" 2>&1); case $info in *\"$unseen\"*) exit 2;; *IsViewable*) exit 0;; esac; "
        "done; exit 1",
        device::ApplicationInfo().Name, game);
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

/// Holds what the game's process has open, its connection to the display among it, for as long as the file that it
/// makes is there, and 60 s at most. A fork's child in a process with threads, it makes only async-signal-safe calls:
/// another thread may have held a lock at the fork (the allocator's, say), which it would wait on for ever.
[[noreturn]] void HoldWhileThere(const char* file) {
    if (const int made = open(file, O_WRONLY | O_CREAT, 0600); made >= 0) close(made);
    const timespec pause{.tv_sec = 0, .tv_nsec = 20'000'000};
    for (int turn = 0; turn < 3000 && access(file, F_OK) == 0; ++turn)
        nanosleep(&pause, nullptr);
    _exit(0);
}

/// What a watch of the game's waiting window from outside saw, the end signal sent once the window was shown.
struct Watched {
    /// Why the watch could not be kept to its end, or nothing.
    std::string Failure;
    /// How long after the signal the last look that saw the window began, and the first that saw it gone ended.
    std::chrono::milliseconds LastSeen{};
    std::chrono::milliseconds Gone{};
};

/// Finds the game by the number that it leaves in the folder, waits for its window and for its connection to the
/// display to be held, ends it by a signal and watches its window go. It then lets the connection go. Every wait is
/// bounded, and a watch that fails kills the game, so that the test ends with a failure that says why.
Watched Watch(const fs::path& folder) {
    Watched watched;
    const fs::path held = folder / "held";
    pid_t game = 0;
    const auto fail = [&](std::string failure) {
        if (game > 0) kill(game, SIGKILL);
        fs::remove(held);
        watched.Failure = std::move(failure);
        return watched;
    };
    if (!Eventually([&] { return (std::ifstream(folder / "game") >> game) && game > 0; }, 30s))
        return fail("The game did not start within 30 s.");
    if (!Eventually([&] { return IsGameWindowShown(game) == true; }, 30s))
        return fail("The waiting window was not on the screen within 30 s.");
    if (!Eventually([&] { return fs::exists(held); }, 10s))
        return fail("Nothing held the game's connection to the display within 10 s.");
    kill(game, SIGTERM);
    const auto signalled = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled);
    };
    for (auto looked = since();; looked = since()) {
        const std::optional<bool> isShown = IsGameWindowShown(game);
        if (isShown == false) break;
        if (isShown) watched.LastSeen = looked;
        if (looked > 10s) return fail("The waiting window was still on the screen 10 s after the end signal.");
        std::this_thread::sleep_for(20ms);
    }
    watched.Gone = since();
    fs::remove(held);
    return watched;
}

// An end signal at the waiting window, on a folder that the kernel holds, as a network home's whose server has gone:
// the thread held inside its call keeps the process, and its connection to the display, after its end, and the window
// on the screen with it unless it goes first. Here another process keeps the connection in the same way, until the
// window has been seen gone.
TEST(FolderWait, AnEndSignalAtTheWaitingWindowTakesItOffTheScreenAtOnce) {
    // The tests run on a display, with xwininfo and xprop (x11-utils) among the packages they need.
    ASSERT_TRUE(std::getenv("DISPLAY")) << "Needs a display to look at.";
    ASSERT_EQ(std::system("command -v xwininfo >/dev/null && command -v xprop >/dev/null"), 0)
        << "Needs xwininfo and xprop to look at the display.";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The test runs again in the process that dies, which finds its folder by the name that it inherits.
    constexpr const char* FolderVariable = "HOMEROOM_TEST_END_SIGNAL_FOLDER";
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const char* inherited = std::getenv(FolderVariable);
    const fs::path folder = inherited ? inherited : mkdtemp(root.data());
    setenv(FolderVariable, folder.c_str(), 1);
    // The watch is the test's own, beside the game's process.
    std::future<Watched> watching;
    if (!inherited) watching = std::async(std::launch::async, Watch, folder);
    EXPECT_EXIT(
        {
            // Whatever holds it, the game ends within a minute, and the test with it.
            EndWithin(60s);
            std::ofstream(folder / "game.new") << getpid();
            fs::rename(folder / "game.new", folder / "game");
            const std::string held = folder / "held";
            std::atomic<bool> isHeld = false;
            end_signals::Catch();
            unsetenv("QT_QPA_PLATFORM");
            const DisplayConnection display;
            const Engine engine({.DataFolder = folder / "data",
                                 .Windowed = true,
                                 .FolderSilenceLimit = 60s,
                                 .BeforeEachFolderCall = [&] {
                                     if (!isHeld.exchange(true) && fork() == 0) HoldWhileThere(held.c_str());
                                     while (true)
                                         std::this_thread::sleep_for(1s);
                                 }});
            std::_Exit(EXIT_SUCCESS);
        },
        testing::ExitedWithCode(128 + SIGTERM), "");
    const Watched watched = watching.get();
    EXPECT_EQ(watched.Failure, "");
    EXPECT_LT(watched.LastSeen, 2s) << "Still on the screen " << watched.LastSeen.count()
                                    << " ms after the end signal, gone by " << watched.Gone.count() << " ms";
    unsetenv(FolderVariable);
    fs::remove_all(folder);
}

// However a start that never reached its data folder is ended, by the player closing the waiting window or by an end
// signal, before that window shows or at it, it ends with a status that is not 0 and says why on the terminal.
TEST(FolderWait, EveryEndOfAStartThatNeverReachedItsFolderSaysWhyAndIsNotZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Every call is held, so nothing is ever made there.
    const fs::path folder = fs::path(testing::TempDir()) / "homeroom-never-reached" / "data";
    const struct {
        std::string_view Case;
        /// Or the waiting window closed, on the display.
        std::optional<int> Signal;
        std::chrono::milliseconds After;
        int Status;
        std::string Said;
    } cases[] = {
        {"the waiting window closed", std::nullopt, FolderWait::ShownAfter, EXIT_FAILURE,
         "window was closed during its start, which waited [0-9]+ s for the data folder " + folder.string() +
             "; it has not played"},
        {"SIGTERM before the window shows", SIGTERM, 500ms, 128 + SIGTERM,
         "ends on SIGTERM during its start, before it has played with the data folder " + folder.string()},
        {"SIGINT at the window", SIGINT, FolderWait::ShownAfter + 1s, 128 + SIGINT, "ends on SIGINT during its start"},
        {"SIGHUP at the window", SIGHUP, FolderWait::ShownAfter + 1s, 128 + SIGHUP, "ends on SIGHUP during its start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const bool isWindowed = !c.Signal;
        if (isWindowed) {
            ASSERT_TRUE(std::getenv("DISPLAY")) << "Needs a display to close a window on.";
        }
        EXPECT_EXIT(
            {
                end_signals::Catch(folder.string());
                std::optional<DisplayConnection> display;
                if (isWindowed) {
                    unsetenv("QT_QPA_PLATFORM");
                    display.emplace();
                } else {
                    EnsureQtApplication();
                }
                // Heard while the start waits, which serves the desktop's events.
                QTimer act;
                const auto began = std::chrono::steady_clock::now();
                QObject::connect(&act, &QTimer::timeout, [&] {
                    if (std::chrono::steady_clock::now() - began < c.After) return;
                    if (c.Signal) {
                        kill(getpid(), *c.Signal);
                        return;
                    }
                    for (QWindow* window : QGuiApplication::topLevelWindows()) {
                        if (window->isVisible()) window->close();
                    }
                });
                act.start(50);
                const Engine engine({.DataFolder = folder,
                                     .Windowed = isWindowed,
                                     .FolderSilenceLimit = 60s,
                                     .BeforeEachFolderCall = [] {
                                         while (true)
                                             std::this_thread::sleep_for(1s);
                                     }});
                std::_Exit(EXIT_SUCCESS);
            },
            testing::ExitedWithCode(c.Status), c.Said);
    }
    EXPECT_FALSE(fs::exists(folder));
    fs::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace homeroom::host
