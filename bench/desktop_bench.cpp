// The game as its own program runs it, in real time: launch, frame rate, memory, and what it costs while minimised.

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "app/composition/game.h"
#include "bench/full_school.h"
#include "platform/host/desktop.h"
#include "platform/host/internal/surface.h"
#include "playtest/temporary_folder.h"

namespace homeroom::bench {
namespace {

using namespace std::chrono_literals;

// Counted from the first playable frame, so a slow launch does not shorten it.
constexpr auto PlayTime = 10s;
constexpr auto MinimisedTime = 3s;

/// Watches one run from its first frame, and ends it.
class Watcher {
public:
    explicit Watcher(benchmark::UserCounters& counters) : _counters(counters) {}

    // Runs inside the callback given to RunOnDesktop, before MakeGame, so that no frame of the
    // game is missed.
    void Watch(host::Engine& engine) {
        _window = &engine.Surface().Window();
        QObject::connect(_window, &QQuickWindow::frameSwapped, [this, &engine] {
            // Frames of the loading screen are dropped. Once one frame is stored the check is
            // skipped, and every later frame counts.
            if (_frames.empty() && !IsPlayable(engine)) return;
            _frames.push_back(WallMilliseconds());
            if (_frames.size() == 1) OnPlayable();
        });
    }

private:
    void OnPlayable() {
        // If the watcher is made at wall time 5000 ms with 200 ms of thread time spent, the launch
        // counts from 4800, and a first playable frame at 6300 gives 1500.
        _counters["launch_ms"] = _frames.front() - _launchedAt;
        _counters["launch_cpu_ms"] = ThreadMilliseconds();
        QTimer::singleShot(PlayTime, [this] { OnPlayed(); });
    }

    void OnPlayed() {
        std::vector<double> gaps;
        for (size_t i = 1; i < _frames.size(); ++i)
            gaps.push_back(_frames[i] - _frames[i - 1]);
        // Frames are one more than gaps: 601 frames over 10000 ms make 600 gaps, which is 60 per
        // second.
        _counters["fps"] = 1000 * static_cast<double>(gaps.size()) / (_frames.back() - _frames.front());
        _counters["gap_median_ms"] = Percentile(gaps, 0.5);
        _counters["gap_p99_ms"] = Percentile(gaps, 0.99);
        _counters["resident_mb"] = ResidentMegabytes();
        _counters["heap_mb"] = HeapMegabytes();
        Minimise();
    }

    void Minimise() {
        _window->setWindowState(Qt::WindowMinimized);
        // The captures are evaluated now, when the timer is set, and serve as the start values
        // that the lambda subtracts later.
        QTimer::singleShot(
            MinimisedTime, [this, frames = _frames.size(), wall = WallMilliseconds(), cpu = ProcessMilliseconds()] {
                _counters["minimised_frames"] = _frames.size() - frames;
                // The process clock adds up all threads: 150 ms over 3000 ms is 5 percent, and two
                // busy cores would show 200.
                _counters["minimised_cpu_percent"] = 100 * (ProcessMilliseconds() - cpu) / (WallMilliseconds() - wall);
                QCoreApplication::exit();
            });
    }

    benchmark::UserCounters& _counters;
    /// Loading the libraries came before this, and was all work.
    const double _launchedAt = WallMilliseconds() - ThreadMilliseconds();
    QQuickWindow* _window = nullptr;
    std::vector<double> _frames;
};

void Desktop(benchmark::State& state) {
    const playtest::TemporaryFolder folder;
    WriteFullSchool(folder.Path(), SchoolGlossary::FirstSchool);
    std::string option = "--data-dir";
    std::string path = folder.Path();
    Watcher watcher(state.counters);
    for (auto _ : state) {
        const int exitCode = host::RunOnDesktop(std::array{option.data(), path.data()}, [&](host::Engine& engine) {
            watcher.Watch(engine);
            return MakeGame(engine);
        });
        if (exitCode != EXIT_SUCCESS) state.SkipWithError("The game did not start.");
    }
}
// One iteration, because the watcher keeps its launch time and its frames for as long as it lives.
BENCHMARK(Desktop)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace homeroom::bench
