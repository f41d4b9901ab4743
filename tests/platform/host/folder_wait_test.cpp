#include "platform/host/internal/folder_wait.h"

#include <QCoreApplication>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/device_info.h"
#include "platform/host/engine.h"
#include "platform/host/internal/end_signals.h"
#include "platform/host/internal/offscreen_surface.h"
#include "platform/host/internal/qt_application.h"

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

/// Whether the display shows a window of the game.
/// Whether a window of the game's process is on the screen: other tests may show windows of the game's name on the same
/// display meanwhile.
bool IsGameWindowShown(pid_t game) {
    const std::string command = fmt::format(
        "for id in $(xwininfo -root -tree 2>/dev/null | grep -F '\"{}\"' | awk '{{print $1}}'); do "
        "xprop -id \"$id\" _NET_WM_PID 2>/dev/null | grep -q ' = {}$' && "
        "xwininfo -id \"$id\" 2>/dev/null | grep -q IsViewable && exit 0; done; exit 1",
        device::ApplicationInfo().Name, game);
    return std::system(command.c_str()) == 0;
}

void WaitFor(const fs::path& file) {
    while (!fs::exists(file))
        std::this_thread::sleep_for(20ms);
}

// An end signal at the waiting window, on a folder that the kernel holds, as a network home's whose server has gone:
// the thread held inside its call keeps the process, and its connection to the display, after its end, and the window
// on the screen with it unless it goes first. Here another process keeps the connection in the same way.
TEST(FolderWait, AnEndSignalAtTheWaitingWindowTakesItOffTheScreenAtOnce) {
    // The tests run on a display, with xwininfo and xprop (x11-utils) among the packages they need.
    ASSERT_TRUE(std::getenv("DISPLAY")) << "Needs a display to look at.";
    ASSERT_EQ(std::system("xwininfo -version >/dev/null 2>&1 && xprop -version >/dev/null 2>&1"), 0)
        << "Needs xwininfo and xprop to look at the display.";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The test runs again in the process that dies, which finds its folder by the name that it inherits.
    constexpr const char* FolderVariable = "HOMEROOM_TEST_END_SIGNAL_FOLDER";
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const char* inherited = std::getenv(FolderVariable);
    const fs::path folder = inherited ? inherited : mkdtemp(root.data());
    setenv(FolderVariable, folder.c_str(), 1);
    const fs::path shown = folder / "shown", held = folder / "held", gone = folder / "gone";
    EXPECT_EXIT(
        {
            const pid_t game = getpid();
            // Before Qt, whose threads a fork would not take along.
            if (fork() == 0) {
                const auto deadline = std::chrono::steady_clock::now() + 20s;
                while (!IsGameWindowShown(game) && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(50ms);
                std::ofstream(shown).put('\n');
                WaitFor(held);
                kill(game, SIGTERM);
                const auto signalled = std::chrono::steady_clock::now();
                while (IsGameWindowShown(game) && std::chrono::steady_clock::now() < signalled + 3s)
                    std::this_thread::sleep_for(20ms);
                const fs::path measuring = folder / "measuring";
                std::ofstream(measuring) << std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - signalled)
                                                .count();
                fs::rename(measuring, gone);
                _exit(0);
            }
            end_signals::Catch();
            unsetenv("QT_QPA_PLATFORM");
            const DisplayConnection display;
            const Engine engine({.DataFolder = folder / "data",
                                 .Windowed = true,
                                 .FolderSilenceLimit = 60s,
                                 .BeforeEachFolderCall = [&] {
                                     WaitFor(shown);
                                     if (fork() == 0) {
                                         std::ofstream(held).put('\n');
                                         sleep(6);
                                         _exit(0);
                                     }
                                     while (true)
                                         std::this_thread::sleep_for(1s);
                                 }});
            std::_Exit(EXIT_SUCCESS);
        },
        testing::ExitedWithCode(128 + SIGTERM), "");
    WaitFor(gone);
    int milliseconds = -1;
    std::ifstream(gone) >> milliseconds;
    EXPECT_THAT(milliseconds, testing::AllOf(testing::Ge(0), testing::Lt(1000)))
        << "Gone after " << milliseconds << " ms";
    unsetenv(FolderVariable);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace homeroom::host
