#pragma once

#include <filesystem>

#include "platform/device/stand_in_control.h"
#include "platform/di/container.h"
#include "platform/host/engine.h"
#include "platform/host/probe.h"
#include "platform/host/virtual_input.h"
#include "playtest/error_watch.h"
#include "playtest/targets.h"
#include "playtest/temporary_folder.h"

namespace homeroom::playtest {

/// A step that could not be done: a target that is missed, a wait that runs out.
struct PlayException : Exception {
    using Exception::Exception;
};

/// Plays a game without a window, on the virtual clock, as a player would. Steps throw `PlayException`.
class Driver {
public:
    static constexpr double DefaultPatience = 30;

    /// Without a data folder in the options, the game gets a temporary one. Without a factory, only the engine runs.
    Driver(host::EngineOptions options, host::GameFactory makeGame);
    ~Driver();

    /// What the next `Start` uses. The start time moves on with each run.
    host::EngineOptions& Options() { return _options; }
    std::filesystem::path DataFolder() const { return _options.DataFolder; }

    void Start();
    bool IsRunning() const { return _engine != nullptr; }
    /// As closing the window does.
    void Quit();
    /// As a crash does: the data folder stays as it is at this moment.
    void Kill();
    /// Quits if the game still runs, and starts it again that much later.
    void Restart(double secondsAway = 0);

    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// Runs until the target is within reach, enabled, and no longer sliding in.
    void Until(std::string_view name, double seconds = DefaultPatience);
    /// Runs until the condition holds, asking after every frame.
    void Until(const std::function<bool()>& condition, double seconds = DefaultPatience);
    /// Pauses, moves the calendar and resumes.
    void Away(double seconds);

    /// A disabled target is tapped all the same; one that is hidden, covered or scrolled away is missed.
    void Tap(std::string_view name) { Hold(name, 0); }
    void Tap(Vector2 point) { Press(point, 0); }
    void Hold(std::string_view name, double seconds);
    /// Comes to rest before it lets go.
    void Drag(Vector2 from, Vector2 to);
    /// Where the pointer is: at first in the middle of the screen.
    void Wheel(float steps);
    void Key(std::string_view name);

    void SetOnline(bool online);
    void SetFailing(device::Service service, bool failing);
    void ExpectError(std::string text) { _errors.Expect(std::move(text)); }
    const ErrorWatch& Errors() const { return _errors; }

    /// The visible texts, without their tags.
    std::vector<std::string> Texts();
    /// Whether one of them contains `text`.
    bool Sees(std::string_view text);
    /// What a tap would reach: the widgets, then the world.
    std::vector<Target> Targets();
    std::optional<Target> FindTarget(std::string_view name);
    /// Whether it is within reach and enabled.
    bool CanTap(std::string_view name);
    /// The point that a tutorial arrow marks.
    std::optional<Vector2> Arrow();
    host::GameReport Report();
    /// Draws the frame into a picture file. Needs a display.
    void Shot(const std::string& path);
    /// The frame as it is drawn. Needs a display.
    render::Picture Frame() { return Engine().TakePicture(); }

    /// Throws, and says which panels and targets there are.
    [[noreturn]] void Fail(const std::string& what);

    host::Engine& Engine();
    host::VirtualInput& Pointer();
    /// A service as the innermost live scope sees it. The reference dies with that service's scope.
    template <class T>
    T& Get() {
        return Engine().InnermostScope().Resolve<T>();
    }
    template <class T>
    T* TryGet() {
        return Engine().InnermostScope().TryResolve<T>();
    }

private:
    void Press(Vector2 point, double seconds);
    void Stop();

    std::optional<TemporaryFolder> _temporaryFolder;
    host::EngineOptions _options;
    host::GameFactory _makeGame;
    ErrorWatch _errors;
    std::unique_ptr<host::Engine> _engine;
    std::optional<host::VirtualInput> _pointer;
};

}  // namespace homeroom::playtest
