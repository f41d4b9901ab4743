#include "platform/host/desktop.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <memory>
#include <random>

#include <fmt/core.h>

#include "platform/files/data_folder.h"
#include "platform/host/command_line.h"
#include "platform/host/internal/display_loss.h"
#include "platform/host/internal/end_signals.h"
#include "platform/host/internal/frame_pacer.h"
#include "platform/host/internal/qt_application.h"
#include "platform/host/internal/surface.h"
#include "platform/host/system_time.h"

namespace homeroom::host {
namespace {

constexpr int UsageError = 2;

EngineOptions DesktopDefaults(DateTime now) {
    std::random_device entropy;
    return {.DataFolder = files::DataFolder::DefaultPath(),
            .Start = {.Seed = uint64_t{entropy()} << 32 | entropy(), .UtcStart = now, .UtcOffset = SystemUtcOffset()},
            .Windowed = true};
}

/// Answers whether the run kept what was played: a start that another game's folder refused, or a save that failed
/// last, says so by the status too.
bool Play(const EngineOptions& options, TimeSpan calendarShift, const GameFactory& makeGame) {
    const int endSignal = end_signals::Catch(options.DataFolder);
    const DisplayConnection display;

    Engine engine(options);
    // The window goes at once, as at a quit, also while the game waits for its data folder. Without a descriptor to
    // hear it by, which the catch has said, an end signal in play ends the process.
    std::unique_ptr<QSocketNotifier> signalWatch;
    if (endSignal >= 0) {
        signalWatch = std::make_unique<QSocketNotifier>(endSignal, QSocketNotifier::Read);
        QObject::connect(signalWatch.get(), &QSocketNotifier::activated, [&engine] {
            engine.Surface().Window().hide();
            // Before the loop runs, the signal is heard again once it does.
            QCoreApplication::exit();
        });
    }
    // From now on an end signal is a quit.
    end_signals::BeginPlay();
    // The game may end itself, where it cannot go on.
    rx::Disposable quitting = engine.Loop().OnQuit().Subscribe([] { QCoreApplication::exit(); });
    engine.Start(makeGame);
    FramePacer pacer(engine, calendarShift);
    // Qt ends the process when the display goes away, as at a logout, without returning from its loop.
    const DisplayLossWatch displayLoss([&engine] { engine.SaveOnLeaving(); });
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
