#include "platform/host/engine.h"

#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>

#include <fmt/core.h>

#include "platform/audio/mixer.h"
#include "platform/device/device_services.h"
#include "platform/device/kit_dialogs.h"
#include "platform/di/container.h"
#include "platform/files/data_folder.h"
#include "platform/host/input.h"
#include "platform/host/internal/folder_wait.h"
#include "platform/host/internal/input_filter.h"
#include "platform/host/internal/offscreen_surface.h"
#include "platform/host/internal/window_surface.h"
#include "platform/host/log_file.h"
#include "platform/host/outside_work.h"
#include "platform/host/scene_loader.h"
#include "platform/http/client.h"
#include "platform/render/internal/picture_image.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/text/strings.h"
#include "platform/widgets/internal/mount.h"

namespace homeroom::host {
namespace {

std::unique_ptr<Surface> MakeSurface(const EngineOptions& options) {
    const QSize size(options.Size.x, options.Size.y);
    if (!options.Windowed) return std::make_unique<OffscreenSurface>(size);
    return std::make_unique<WindowSurface>(size, device::ApplicationInfo().Name);
}

/// The renderer is made with the first picture, and goes with the OpenGL context.
Backdrop WorldBackdrop(const scene::World& world) {
    const auto renderer = std::make_shared<std::optional<render::Renderer>>();
    return {.Draw =
                [renderer, &world](QSize pixels) {
                    if (!*renderer) renderer->emplace();
                    (*renderer)->Draw(world, pixels.width(), pixels.height());
                },
            .Release = [renderer] { renderer->reset(); }};
}

/// How long the end waits for the log's last lines once everything else is written, while the folder takes none of
/// them: the log holds no progress, and a folder that holds the log's calls alone (a sync client that holds the one
/// file that it uploads) would otherwise hold the quit for the folder's whole silence limit. A log that answers,
/// however slowly, gets every line.
constexpr std::chrono::seconds LogMoment{2};

}  // namespace

struct Engine::Parts {
    explicit Parts(const EngineOptions& options);

    void BindServices();
    void JoinLoop();
    void BeginFrame();
    void FitCamera();
    void OnPause(bool paused);
    /// Waits for the last writes of the files and the log for as long as the folder answers, and answers whether they
    /// are done; says on the terminal what could not be written.
    bool FinishWrites();
    /// The same for the log's last lines, which have a lane of their own: a log that the folder holds is given up on
    /// alone.
    bool FinishLog();
    /// Says on the terminal which files the run could not keep, once; answers whether it kept everything.
    bool TellWhatIsLost();

    /// Made before the folder, whose checks at start it holds until it can write them there.
    LogFile Log;
    /// Made before the folder, whose waits it shows for the whole run: in a window of its own until the folder is
    /// made, which goes before the game's comes, and over the game's from then on.
    FolderWait Waiting;
    files::DataFolder Folder;
    bool HasFolderStarted = Waiting.End();
    LogFile::Attachment LogInFolder{Log, Folder.LogFiles()};
    homeroom::Loop Loop;
    scene::World World;
    std::unique_ptr<host::Surface> Surface;
    std::unique_ptr<widgets::Stage> Stage = widgets::Mount(Surface->Window());
    host::Input Input{[this](Vector2 point) { return Stage->TakesPointerAt(point); }};
    InputFilter Filter{Surface->Window(), Input, *Stage};
    audio::Mixer Mixer;
    device::KitDialogs Dialogs{*Stage};
    device::DeviceServices Devices;
    OutsideWork Work;
    http::Client Http{Work};
    SceneLoader Scenes;
    rx::CompositeDisposable Subscriptions;
    di::Container Services;
    std::unique_ptr<IGame> Game;
    bool HasToldOfUnwrittenFiles = false;
    bool HasToldOfUnwrittenLog = false;
    bool HasToldOfLostFiles = false;
    /// What `End` answered, once it has.
    std::optional<bool> IsKept;
    /// From when the run's progress is lost, for a file that no write of this run reached.
    std::chrono::system_clock::time_point Began = std::chrono::system_clock::now();
};

Engine::Parts::Parts(const EngineOptions& options)
    : Log(options.Windowed),
      Waiting(
          options.DataFolder, [&options] { return MakeSurface(options); }, options.Windowed),
      Folder(options.DataFolder, options.FolderSilenceLimit, options.BeforeEachFolderCall,
             [this](auto waited) { Waiting.WhileWaiting(waited); }),
      Loop(options.Start),
      Surface(MakeSurface(options)),
      Mixer(options.Windowed ? audio::Output::DefaultDevice : audio::Output::None),
      Devices(Folder, Dialogs, options.Platform, options.Windowed) {
    // Until the start's scenes are loaded, its reads of files that its listing did not show are answered there.
    Folder.BeginStart();
    Surface->SetBackdrop(WorldBackdrop(World));
    Waiting.ShowOver(*Surface, *Stage);
    Stage->SetProjection([this](Vector3 point) { return World.Camera().WorldToScreen(point); });
    FitCamera();
    BindServices();
    JoinLoop();
}

void Engine::Parts::BindServices() {
    Services.BindInstance(Loop);
    Services.BindInstance(Folder);
    Services.BindInstance(Folder.Files());
    Services.BindInstance(Folder.Preferences());
    Services.BindInstance(World);
    Services.BindInstance(World.Camera());
    Services.BindInstance(*Stage);
    Services.BindInstance(Input);
    Services.BindInstance(Mixer);
    Services.BindInstance(Work);
    Services.BindInstance(Http).As<http::IClient>();
    Services.BindInstance(Scenes);
    Devices.BindTo(Services);
}

void Engine::Parts::JoinLoop() {
    Loop.On(Phase::Input).Subscribe([this] { BeginFrame(); }).AddTo(Subscriptions);
    Loop.On(Phase::SceneLoads)
        .Subscribe([this] {
            Scenes.Step();
            // The start is over once its scenes are loaded, with or without a game.
            if (!Scenes.IsBusy()) Folder.EndStart();
        })
        .AddTo(Subscriptions);
    Loop.OnPause().Subscribe([this](bool paused) { OnPause(paused); }).AddTo(Subscriptions);
    // Before the game hears of it: the player sees the game end at once, whatever its last writes take, and no wait
    // for them shows the window again.
    Loop.OnQuit()
        .Subscribe([this] {
            Waiting.Stop();
            Surface->Window().hide();
        })
        .AddTo(Subscriptions);
    Input.OnWorldTap()
        .Subscribe([this](Vector2 point) {
            if (const scene::Node node = World.Pick(point)) node.Tap();
        })
        .AddTo(Subscriptions);
}

void Engine::Parts::BeginFrame() {
    // No wait is under way between frames.
    Waiting.Clear();
    if (Waiting.IsQuitAsked()) Loop.Quit();
    // The game's first scene has loaded, and whatever it asked to load after it.
    if (!Scenes.IsBusy()) Waiting.EndStart();
    FitCamera();
    Folder.Files().ReportFailures();
    Input.BeginFrame();
    Devices.Update();
    Http.DeliverResponses();
}

void Engine::Parts::FitCamera() {
    const QSize size = Surface->Window().size().expandedTo({1, 1});
    World.Camera().Viewport = {size.width(), size.height()};
}

void Engine::Parts::OnPause(bool paused) {
    Mixer.SetPaused(paused);
    // The application pauses when the window is minimised.
    Devices.SetInSight(!paused);
    if (!paused) return;
    Input.Cancel();
    Stage->CancelPresses();
}

bool Engine::Parts::FinishWrites() {
    Folder.Preferences().Save();
    const bool isWritten = Folder.Files().Flush();
    // The failures that it reported may queue more of the writer's work. What the flushes found decides: a line of
    // another thread's that comes meanwhile is written as the store ends. The log's lines, on their own lane, follow
    // (`FinishLog`).
    if (Folder.Files().Flush() && isWritten) return true;
    const files::FileStore::Unfinished unfinished = Folder.Files().FindUnfinished();
    if (std::exchange(HasToldOfUnwrittenFiles, true)) return false;
    // Every write is atomic: a file whose write is given up holds what it held before.
    fmt::print(stderr, "The data folder {} has answered nothing for {} s, so the game ends without writing {}.\n",
               Folder.Path(),
               std::chrono::duration_cast<std::chrono::duration<double>>(Folder.Files().SilenceLimit()).count(),
               unfinished.ToString());
    std::fflush(stderr);
    return false;
}

bool Engine::Parts::FinishLog() {
    if (Folder.LogFiles().FlushWithin(LogMoment)) return true;
    if (std::exchange(HasToldOfUnwrittenLog, true)) return false;
    const uint64_t unwritten = Log.UnwrittenLines();
    const std::string what = unwritten == 0   ? "the log's last change"
                             : unwritten == 1 ? "the log's last line"
                                              : fmt::format("the log's last {} lines", unwritten);
    fmt::print(stderr,
               "The data folder {} has taken nothing of the game's log for {} s once everything else was written, so "
               "the game ends without {}{}; everything else is written.\n",
               Folder.Path(), LogMoment.count(), what,
               unwritten > 0 && Log.IsEchoed() ? " (its errors were shown here as they came)" : "");
    std::fflush(stderr);
    return false;
}

namespace {

std::string TimeOfDay(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

bool Engine::Parts::TellWhatIsLost() {
    // A start refused, and not let in since, or given up has played nothing, and its panel said why; one that took the
    // folder over since played as any other.
    if (Folder.IsUnanswered() || (!Folder.Refusal().empty() && Folder.Refuser())) return false;
    const std::vector<files::FileStore::FailedWrite> failed = Folder.Files().FindFailed();
    const std::optional<files::FolderHolder> lostTo = Folder.LostTo();
    if (!std::exchange(HasToldOfLostFiles, true)) {
        if (lostTo) {
            fmt::print(
                stderr,
                "Another game{} has taken over the data folder {}, so nothing that this one played after that is "
                "saved there.\n",
                lostTo->Host.empty() ? ", on this machine," : ", on " + lostTo->Host + ",", Folder.Path());
        }
        for (const files::FileStore::FailedWrite& file : failed) {
            fmt::print(stderr,
                       "The game ends without saving {} in the data folder {}: its last write failed ({}), so "
                       "what changed since {}, is lost.\n",
                       file.Name, Folder.Path(), MessageOf(file.Failure),
                       file.LastWritten ? "it was last written, at " + TimeOfDay(*file.LastWritten)
                                        : "the game started, at " + TimeOfDay(Began));
        }
        std::fflush(stderr);
    }
    return failed.empty() && !lostTo;
}

Engine::Engine(const EngineOptions& options) : _parts(std::make_unique<Parts>(options)) {}

Engine::~Engine() {
    End();
}

bool Engine::End() {
    if (_parts->IsKept) return *_parts->IsKept;
    // The game's window and stage end before the folder's last writes.
    _parts->Waiting.Stop();
    _parts->Scenes.UnloadAll();
    _parts->Game.reset();
    _parts->Dialogs.Dispose();
    _parts->Subscriptions.Dispose();
    DrainDeferred();
    // While the log is still there to hear of a failure.
    const bool isWritten = _parts->FinishWrites();
    // The writer is held in the folder's files, and the rest of the engine cannot end before it: the process ends
    // here, and says by its status that something was not written; the lock goes first if the folder lets go of the
    // writer before the process can end.
    if (!isWritten) _parts->Folder.EndUnanswered(EXIT_FAILURE);
    _parts->IsKept = _parts->TellWhatIsLost();
    // The log's lane last: a log that the folder holds is given up on alone, and ends the process as above, once the
    // folder's lock has gone.
    if (!_parts->FinishLog()) {
        _parts->Folder.ReleaseLock();
        std::_Exit(EXIT_FAILURE);
    }
    return *_parts->IsKept;
}

di::Container& Engine::Services() {
    return _parts->Services;
}

Loop& Engine::Loop() {
    return _parts->Loop;
}

Surface& Engine::Surface() {
    return *_parts->Surface;
}

void Engine::Start(const GameFactory& makeGame) {
    _parts->Game = makeGame(*this);
}

void Engine::SaveOnLeaving() {
    Loop().Quit();
    const bool isWritten = _parts->FinishWrites();
    if (isWritten) _parts->TellWhatIsLost();
    _parts->FinishLog();
    // The process ends next without the engine's end, as at a logout: the lock goes now, so that the player's next
    // start, on another machine that shares the home too, is let in at once.
    if (isWritten) _parts->Folder.ReleaseLock();
}

void Engine::FlushFiles() {
    FlushWrites();
    _parts->Folder.LogFiles().Flush();
}

void Engine::FlushWrites() {
    _parts->Folder.Files().Flush();
    // The failures that it reported may queue more of the writer's work; as lines of the log, they have a lane of
    // their own.
    _parts->Folder.Files().Flush();
}

di::Container& Engine::InnermostScope() {
    return _parts->Game ? _parts->Game->InnermostScope() : Services();
}

void Engine::RunFrame(TimeSpan elapsed) {
    if (Loop().IsPaused()) return;
    Loop().Step(elapsed);
    Surface().Advance(elapsed.TotalSeconds());
    Surface().Present();
}

void Engine::SkipTime(TimeSpan away) {
    Loop().Pause();
    Loop().SetUtcNow(Loop().UtcNow() + away);
    Loop().Resume();
}

namespace {

QImage Grab(Surface& surface) {
    auto* offscreen = dynamic_cast<OffscreenSurface*>(&surface);
    if (!offscreen) throw InvalidOperationException("Pictures are taken without a window.");
    return offscreen->Grab();
}

}  // namespace

void Engine::SavePicture(const std::string& path) {
    if (!Grab(Surface()).save(QString::fromStdString(path))) throw files::FileException("Cannot write " + path);
}

render::Picture Engine::TakePicture() {
    return render::FromImage(Grab(Surface()));
}

}  // namespace homeroom::host
