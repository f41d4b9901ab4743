#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/device_info.h"
#include "platform/files/file_store.h"
#include "platform/loop/loop.h"
#include "platform/math/geometry.h"
#include "platform/render/picture.h"

namespace homeroom::di {
class Container;
}

namespace homeroom::host {

class Engine;
class Surface;

/// The game, as the engine sees it. It is made from the engine, registers its scenes and loads the first; from then
/// on the loop drives it. It is destroyed after its scenes.
class IGame {
public:
    virtual ~IGame() = default;

    /// The scope that sees the most services just now, for tests and `playtest`.
    virtual di::Container& InnermostScope() = 0;
};

using GameFactory = std::function<std::unique_ptr<IGame>(Engine&)>;

struct EngineOptions {
    std::string DataFolder;
    /// The seed, the start time and the time zone.
    LoopOptions Start;
    /// In logical pixels.
    glm::ivec2 Size{540, 960};
    device::RuntimePlatform Platform = device::RuntimePlatform::Linux;
    /// A window on the desktop, with its sound device, its network state and its other programs.
    bool Windowed = false;
    /// How long the data folder may answer nothing before a wait for it gives up.
    std::chrono::milliseconds FolderSilenceLimit{files::FolderSilenceLimit};
    /// Runs before each call into the data folder, on its writer's thread: tests hold a folder with it, as a network
    /// home whose server has gone away does.
    std::function<void()> BeforeEachFolderCall;
};

/// The platform's services for one run of the game. One exists at a time, and another may follow.
class Engine {
public:
    /// A data folder that another game has, or that does not answer, is the folder's fault, which the game shows.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Ends what `End` ends, if it has not, and the services. It does not announce a quit: see `Loop::Quit`.
    ~Engine();

    /// Ends the scenes and the game, and waits for the last writes. Answers whether the run kept what was played: not
    /// if its start was refused or given up, nor if the latest write of a file failed, which the terminal hears of. On
    /// a folder that has stopped answering, the process ends here with status 1. Once ended, it answers the same.
    bool End();

    /// The root scope, which holds the services listed in docs/modules/host.md.
    di::Container& Services();
    homeroom::Loop& Loop();
    host::Surface& Surface();

    void Start(const GameFactory& makeGame);
    /// Quits, and waits until the files are written, for a process that is ending without destroying the engine.
    void SaveOnLeaving();
    /// Waits, within the files' limits, until the data folder and the log hold what was written so far, and reports
    /// the writes: for tools and tests that read the folder.
    void FlushFiles();
    /// The same without the log's last lines: a folder that holds the log's file alone holds only the log, never a
    /// tool that plays on, as it never holds the game.
    void FlushWrites();
    /// The game's innermost scope, or the root if there is no game.
    di::Container& InnermostScope();

    /// Steps the loop, then lays out and, in a window, draws. Does nothing while the loop is paused.
    void RunFrame(TimeSpan elapsed = homeroom::Loop::StandardFrame);
    /// Pauses, moves the calendar and resumes, as when the machine has slept.
    void SkipTime(TimeSpan away);

    /// Without a window only: draws the frame into a picture file. Throws where there is no OpenGL.
    void SavePicture(const std::string& path);
    /// The same frame, in memory.
    render::Picture TakePicture();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace homeroom::host
