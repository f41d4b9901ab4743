/*
 * Plays a game in virtual time: it owns the engine and a pointer on its surface, and the game
 * moves on when RunFrames runs frames. Start builds both and Stop takes them down. In between, the
 * input methods act through the pointer and run frames so that the game notices, and the queries
 * read the widgets, the world and the probes. The game can end itself in a frame, after which
 * Engine and Pointer throw. `_options` outlives a run and carries the data folder and the next
 * start time into the following one.
 */
#include "playtest/driver.h"

#include <thread>

#include <fmt/format.h>

#include "platform/device/reachability.h"
#include "platform/files/file_store.h"
#include "platform/host/outside_work.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"

namespace homeroom::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int FramesPerSecond = 60;

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.004 s is none.
int64_t FramesIn(double seconds) {
    return std::llround(seconds * FramesPerSecond);
}

// Without an overwrite option `fs::copy` throws if a file is already there, so Kill has to empty
// the folder before it copies back.
void CopyContents(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

Driver::Driver(host::EngineOptions options, host::GameFactory makeGame)
    : _options(std::move(options)), _makeGame(std::move(makeGame)) {
    if (_options.DataFolder.empty()) _options.DataFolder = _temporaryFolder.emplace().Path();
}

Driver::~Driver() = default;

void Driver::Start() {
    if (IsRunning()) throw PlayException("The game is running already.");
    _engine = std::make_unique<host::Engine>(_options);
    _pointer.emplace(_engine->Surface()).Move(Vector2(_options.Size) / 2.0F);
    if (_makeGame) _engine->Start(_makeGame);
}

void Driver::Quit() {
    Engine().Loop().Quit();
    Stop();
}

// Ends the game as if its process had died. Unlike in Quit, the loop is not told, and whatever the
// game writes to its folder during Stop is undone by putting back the copy taken before.
void Driver::Kill() {
    // Virtual seconds pass in no time: in real ones, the writes that were begun would be done.
    Engine().FlushFiles();
    const TemporaryFolder snapshot;
    CopyContents(DataFolder(), snapshot.Path());
    Stop();
    for (const auto& entry : fs::directory_iterator(DataFolder()))
        fs::remove_all(entry);
    CopyContents(snapshot.Path(), DataFolder());
}

void Driver::Restart(double secondsAway) {
    if (IsRunning()) Quit();
    // Comes after Quit, because Stop sets UtcStart to just after the moment the game ended; the
    // time away is counted from there.
    _options.Start.UtcStart += TimeSpan::FromSeconds(secondsAway);
    Start();
}

void Driver::RunFrames(int count) {
    // Both references die with the engine, so the loop has to return at once after Stop.
    host::Engine& engine = Engine();
    const auto& work = engine.Services().Resolve<host::OutsideWork>();
    for (int frame = 0; frame < count; ++frame) {
        if (work.IsUnderWay()) std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / FramesPerSecond));
        engine.RunFrame();
        // The game has ended itself, as a window would close.
        if (engine.Loop().HasQuit()) return Stop();
    }
}

void Driver::Wait(double seconds) {
    for (int64_t frames = FramesIn(seconds); frames > 0 && IsRunning(); --frames)
        RunFrames();
    // Virtual seconds pass in no time: in real ones, the writes would be done. Not the log's, which the game never
    // waits for in play, so that a folder that holds the log alone holds no script.
    if (IsRunning()) Engine().FlushWrites();
}

void Driver::Until(std::string_view name, double seconds) {
    // Looking costs far more than a frame does.
    constexpr int FramesBetweenLooks = 5;
    constexpr float RestingPixelsPerFrame = 1.5F;
    // Ready means enabled in two looks a frame apart, and nearly at rest between them. A target
    // that slides at 120 pixels a second moves 2 in a frame and is not ready yet; at 60 it moves 1
    // and is.
    const auto isReady = [&] {
        const auto before = FindTarget(name);
        if (!before || !before->Enabled) return false;
        RunFrames();
        const auto after = FindTarget(name);
        return after && after->Enabled && glm::distance(before->Point, after->Point) < RestingPixelsPerFrame;
    };
    // Measured on the loop's own count, since isReady runs frames too. The look comes before the
    // check of the time, so 0 seconds still allow one look.
    const int64_t lastFrame = Engine().Loop().FrameCount() + FramesIn(seconds);
    while (!isReady()) {
        if (Engine().Loop().FrameCount() >= lastFrame)
            Fail(fmt::format("{} cannot be tapped after {} s.", name, seconds));
        RunFrames(FramesBetweenLooks);
    }
}

void Driver::Until(const std::function<bool()>& condition, double seconds) {
    for (int64_t frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) Fail(fmt::format("The condition does not hold after {} s.", seconds));
        RunFrames();
    }
}

void Driver::Away(double seconds) {
    Engine().SkipTime(TimeSpan::FromSeconds(seconds));
    RunFrames();
}

void Driver::Hold(std::string_view name, double seconds) {
    const auto target = FindTarget(name);
    if (!target) Fail(fmt::format("No tap reaches {}.", name));
    Press(target->Point, seconds);
}

void Driver::Drag(Vector2 from, Vector2 to) {
    constexpr int MovingFrames = 20;
    constexpr int RestingFrames = 8;
    Pointer().Press(from);
    RunFrames();
    // Moves in 20 equal steps, 10 pixels each from x 100 to 300. The pointer then keeps still for
    // 8 frames, so that the release does not follow straight on the movement.
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        Pointer().Move(glm::mix(from, to, static_cast<float>(frame) / MovingFrames));
        RunFrames();
    }
    RunFrames(RestingFrames);
    Pointer().Release();
    RunFrames();
}

void Driver::Wheel(float steps) {
    Pointer().Wheel(steps);
    RunFrames();
}

void Driver::Key(std::string_view name) {
    Pointer().Key(name);
    RunFrames();
}

void Driver::SetOnline(bool online) {
    using enum device::ReachabilityState;
    Get<device::Reachability>().SetState(online ? ReachableViaLocalAreaNetwork : NotReachable);
}

void Driver::SetFailing(device::Service service, bool failing) {
    Get<device::StandInControl>().SetFailing(service, failing);
}

std::vector<std::string> Driver::Texts() {
    return widgets::VisibleTexts(Get<widgets::Stage>());
}

bool Driver::Sees(std::string_view text) {
    return std::ranges::any_of(Texts(), [text](const auto& shown) { return shown.find(text) != std::string::npos; });
}

std::vector<Target> Driver::Targets() {
    auto targets = widgets::TapTargets(Get<widgets::Stage>());
    std::ranges::move(WorldTargets(Get<scene::World>(), Get<widgets::Stage>()), std::back_inserter(targets));
    return targets;
}

// A widget wins over a node of the same name in the world. For "chair[2]" the nodes called "chair"
// are looked up and the one with that full name is taken; plain "chair" also finds "chair[0]".
std::optional<Target> Driver::FindTarget(std::string_view name) {
    if (auto widget = widgets::FindTapTarget(Get<widgets::Stage>(), name)) return widget;
    // Reaching a node takes picking, which is worth it only for the nodes of that name.
    for (const Target& target :
         WorldTargets(Get<scene::World>(), Get<widgets::Stage>(), name.substr(0, name.find('[')))) {
        if (target.Name == name || target.Name == fmt::format("{}[0]", name)) return target;
    }
    return std::nullopt;
}

bool Driver::CanTap(std::string_view name) {
    const auto target = FindTarget(name);
    return target && target->Enabled;
}

std::optional<Vector2> Driver::Arrow() {
    return widgets::ArrowPoint(Get<widgets::Stage>());
}

host::GameReport Driver::Report() {
    host::GameReport report;
    for (const host::IProbe* probe : di::All<host::IProbe>(Engine().InnermostScope()))
        probe->Report(report);
    return report;
}

void Driver::Shot(const std::string& path) {
    Engine().SavePicture(path);
}

host::Engine& Driver::Engine() {
    if (!IsRunning()) throw PlayException("The game is not running.");
    return *_engine;
}

host::VirtualInput& Driver::Pointer() {
    if (!IsRunning()) throw PlayException("The game is not running.");
    return *_pointer;
}

void Driver::Press(Vector2 point, double seconds) {
    Pointer().Press(point);
    // At least one frame passes between press and release, or the game would get no frame with the
    // pointer down. If the game ends meanwhile, the pointer is gone and there is nothing to
    // release.
    Wait(std::max(seconds, 1.0 / FramesPerSecond));
    if (!IsRunning()) return;
    Pointer().Release();
    RunFrames();
}

void Driver::Stop() {
    // A frame later at least, so that the next run draws other ids.
    _options.Start.UtcStart = Engine().Loop().UtcNow() + Loop::StandardFrame;
    // The pointer was made on the engine's surface, so it goes first.
    _pointer.reset();
    _engine.reset();
}

// Always throws, and callers rely on that: Hold reads its target right after.
void Driver::Fail(const std::string& what) {
    std::vector<std::string> names;
    for (const Target& target : Targets())
        names.push_back(target.Enabled ? target.Name : target.Name + " (disabled)");
    throw PlayException(
        fmt::format("{} Panels: [{}]. Targets: [{}].", what, fmt::join(Report().Panels, ", "), fmt::join(names, ", ")));
}

}  // namespace homeroom::playtest
