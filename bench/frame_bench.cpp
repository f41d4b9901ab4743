// What the frames of a fully built school cost in a window, one after another on the virtual clock.
// With GALLIUM_NOOP=1, Mesa draws nothing, and what remains is our own work. See docs/performance.md.

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include <benchmark/benchmark.h>

#include "app/composition/game.h"
#include "bench/full_school.h"
#include "game/areas/views/school_areas_view.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "platform/host/internal/qt_application.h"
#include "platform/scene/camera.h"
#include "playtest/driver.h"
#include "ui/camera/game_camera_controller.h"

namespace homeroom::bench {
namespace {

constexpr int FramesPerSecond = 60;
/// Far enough into the day for everybody to have arrived.
constexpr int MorningFrames = 40 * FramesPerSecond;
constexpr double FrameBudgetMilliseconds = 16;

/// A running school, whose frames are timed together with the input that comes before them.
class TimedGame {
public:
    /// With `timesFromStart`, the first frames after the level has become playable count too, when the views that
    /// take long to make are made in their spare time.
    TimedGame(benchmark::State& state, SchoolId school, bool timesFromStart = false) : _state(state) {
        WriteFullSchool(Driver.DataFolder(), school);
        Driver.Start();
        while (!IsPlayable(Driver.Engine()))
            Draw();
        for (int frame = 0; frame < MorningFrames; ++frame)
            Driver.Engine().Loop().Step();
        LookAt(school == SchoolGlossary::FirstSchool ? "classroom-1" : "school-002-classroom-1");
        if (!timesFromStart) ForgetTimes();
    }

    ~TimedGame() {
        _state.counters["median_ms"] = Percentile(_wall, 0.5);
        _state.counters["worst_ms"] = Percentile(_wall, 1);
        _state.counters["cpu_median_ms"] = Percentile(_mainThread, 0.5);
        _state.counters["cpu_worst_ms"] = Percentile(_mainThread, 1);
        _state.counters["cpu_over_16_ms"] =
            std::ranges::count_if(_mainThread, [](double taken) { return taken > FrameBudgetMilliseconds; });
        _state.counters["resident_mb"] = ResidentMegabytes();
        _state.counters["frames"] = _wall.size();
        if (!Driver.Errors().Unexpected().empty()) _state.SkipWithError("The game logged an error.");
    }

    /// With `HOMEROOM_BENCH_SLOW` set to a number of milliseconds, prints the frames whose main thread took longer,
    /// with when they began and ended on the monotonic clock, in seconds, which is what `perf script --time` takes.
    void Frame(const std::function<void()>& input = [] {}) {
        const double wall = WallMilliseconds();
        const double mainThread = ThreadMilliseconds();
        input();
        Draw();
        const double end = WallMilliseconds();
        _wall.push_back(end - wall);
        _mainThread.push_back(ThreadMilliseconds() - mainThread);
        if (_mainThread.back() > _slowFrame)
            std::fprintf(stderr, "slow frame %zu: cpu %.1f ms, from %.6f to %.6f\n", _mainThread.size() - 1,
                         _mainThread.back(), wall / 1000, end / 1000);
    }

    void ForgetTimes() {
        _wall.clear();
        _mainThread.clear();
    }

    void Play(double seconds) {
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame)
            Frame();
    }

    /// Taps, and plays until what that brings has come to rest. With `HOMEROOM_BENCH_TAPS` set, prints the dearest
    /// frame of each tap's second, and what all its frames took together, to the standard error.
    void Tap(std::string_view name) {
        Driver.Until(name);
        const size_t first = _mainThread.size();
        Frame([this, point = Driver.FindTarget(name)->Point] { Driver.Pointer().Press(point); });
        Frame([this] { Driver.Pointer().Release(); });
        Play(1);
        if (std::getenv("HOMEROOM_BENCH_TAPS") == nullptr) return;
        const auto worst = [first](const std::vector<double>& times) {
            return *std::max_element(times.begin() + static_cast<std::ptrdiff_t>(first), times.end());
        };
        const auto total = [first](const std::vector<double>& times) {
            return std::accumulate(times.begin() + static_cast<std::ptrdiff_t>(first), times.end(), 0.0);
        };
        std::fprintf(stderr, "%-20s cpu %6.1f ms  wall %6.1f ms  cpu in all %6.1f ms\n", std::string(name).c_str(),
                     worst(_mainThread), worst(_wall), total(_mainThread));
    }

    void LookAt(const char* area) {
        const Vector3 point = Driver.Get<SchoolAreasView>().GetAreaView(AreaId(area)).ButtonAnchor();
        Driver.Get<IGameCameraController>().FocusOn(point, 1, CameraZoomLevel::Default);
        Play(0.6);
    }

    playtest::Driver Driver{{.Windowed = true}, MakeGame};

private:
    void Draw() {
        QCoreApplication::processEvents();
        Driver.RunFrames();
    }

    benchmark::State& _state;
    const double _slowFrame =
        std::getenv("HOMEROOM_BENCH_SLOW") ? std::atof(std::getenv("HOMEROOM_BENCH_SLOW")) : HUGE_VAL;
    std::vector<double> _wall;
    std::vector<double> _mainThread;
};

void Still(TimedGame& game) {
    game.Play(4);
}

/// A fast drag in circles.
void Panning(TimedGame& game) {
    const auto fingerAt = [](int frame) {
        const float angle = static_cast<float>(frame) / 30;
        return Vector2(270, 500) + 180.0F * Vector2(std::sin(angle), std::cos(angle));
    };
    game.Frame([&] { game.Driver.Pointer().Press(fingerAt(0)); });
    for (int frame = 1; frame < 4 * FramesPerSecond; ++frame)
        game.Frame([&] { game.Driver.Pointer().Move(fingerAt(frame)); });
}

/// In and out without a rest.
void Zooming(TimedGame& game) {
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
        game.Frame([&] {
            game.Driver.Get<scene::Camera>().OrthographicSize = 12 + 2 * std::cos(static_cast<float>(frame) / 8);
        });
    }
}

/// With the whole school in view.
void ZoomedOut(TimedGame& game) {
    game.Frame([&] { game.Driver.Pointer().Wheel(-20); });
    game.Play(4);
}

/// Each panel is opened for the first time, which is the dearest.
void Panels(TimedGame& game) {
    for (const char* target : {"classroom-1", "staffTab", "decorationsTab", "closeButton"})
        game.Tap(target);
    for (const char* area : {"cafeteria-1", "teacher-room"}) {
        game.LookAt(area);
        game.Tap(area);
        game.Tap("closeButton");
    }
    for (const char* button :
         {"settingsButton", "schoolsButton", "scheduleButton", "statisticsButton", "missionsButton", "shopButton"}) {
        game.Tap(button);
        game.Tap("closeButton");
    }
}

/// Long enough after the last panel for its memory to have been taken back.
void AfterPanels(TimedGame& game) {
    Panels(game);
    game.ForgetTimes();
    game.Play(8);
}

void PanelsAgain(TimedGame& game) {
    Panels(game);
    game.LookAt("classroom-1");
    game.ForgetTimes();
    Panels(game);
}

/// Through the evening and the night into the next day, with every save on the way.
void WholeDay(TimedGame& game) {
    const auto nextDay = game.Driver.Get<IDailyCycleModel>().StartDay().Take(1).Subscribe();
    while (!nextDay.IsDisposed())
        game.Frame();
    game.Play(40);
}

void Frames(benchmark::State& state, void (*play)(TimedGame&), SchoolId school = SchoolGlossary::FirstSchool,
            bool timesFromStart = false) {
    static const auto* const display [[maybe_unused]] = new host::DisplayConnection;
    TimedGame game(state, school, timesFromStart);
    for (auto _ : state)
        play(game);
}

BENCHMARK_CAPTURE(Frames, start, Still, SchoolGlossary::FirstSchool, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, still, Still)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, second_school, Still, SchoolGlossary::SecondSchool)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, panning, Panning)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, zooming, Zooming)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, zoomed_out, ZoomedOut)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, panels, Panels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, panels_again, PanelsAgain)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, after_panels, AfterPanels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Frames, whole_day, WholeDay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace homeroom::bench
