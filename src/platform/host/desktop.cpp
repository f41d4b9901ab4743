#include "platform/host/desktop.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <random>

#include <fmt/core.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/files/data_folder.h"
#include "platform/host/command_line.h"
#include "platform/host/internal/display_loss.h"
#include "platform/host/internal/frame_pacer.h"
#include "platform/host/internal/qt_application.h"
#include "platform/host/system_time.h"

namespace homeroom::host {
namespace {

constexpr int UsageError = 2;

/// Whether the game has begun to play. Before, nothing of the player's is in memory, and the start may be waiting for a
/// data folder that does not answer: an end signal ends the process at once.
std::atomic<bool> isPlaying = false;

/// A descriptor that becomes readable when the process is asked to end. Once the game plays, the handler can do no
/// more than say so.
int CatchEndSignals() {
    static const int event = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    struct sigaction action{};
    action.sa_handler = [](int signal) {
        if (!isPlaying) _exit(128 + signal);
        eventfd_write(event, 1);
    };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    return event;
}

EngineOptions DesktopDefaults(DateTime now) {
    std::random_device entropy;
    return {.DataFolder = files::DataFolder::DefaultPath(),
            .Start = {.Seed = uint64_t{entropy()} << 32 | entropy(), .UtcStart = now, .UtcOffset = SystemUtcOffset()},
            .Windowed = true};
}

/// Answers whether the run kept what was played: a start that another game's folder refused, or a save that failed
/// last, says so by the status too.
bool Play(const EngineOptions& options, TimeSpan calendarShift, const GameFactory& makeGame) {
    const int endSignal = CatchEndSignals();
    const DisplayConnection display;
    QSocketNotifier signalWatch(endSignal, QSocketNotifier::Read);
    QObject::connect(&signalWatch, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });

    Engine engine(options);
    // The game may end itself, where it cannot go on.
    rx::Disposable quitting = engine.Loop().OnQuit().Subscribe([] { QCoreApplication::exit(); });
    engine.Start(makeGame);
    FramePacer pacer(engine, calendarShift);
    // Qt ends the process when the display goes away, as at a logout, without returning from its loop.
    const DisplayLossWatch displayLoss([&engine] { engine.SaveOnLeaving(); });
    isPlaying = true;
    QGuiApplication::exec();
    quitting.Dispose();
    engine.Loop().Quit();
    // Qt's loop has ended, so nothing that is still here runs meanwhile.
    return engine.End();
}

}  // namespace

int RunOnDesktop(std::span<char* const> arguments, const GameFactory& makeGame) {
    try {
        const DateTime now = SystemUtcNow();
        const auto command = CommandLine::Parse(arguments, DesktopDefaults(now));
        if (command.WantsHelp || !command.Operands.empty()) {
            fmt::print("Usage: homeroom {}\n", CommandLine::OptionsUsage);
            return command.WantsHelp ? EXIT_SUCCESS : UsageError;
        }
        return Play(command.Options, command.Options.Start.UtcStart - now, makeGame) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace homeroom::host
