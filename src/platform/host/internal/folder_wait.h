#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace homeroom::widgets {
class Stage;
}

namespace homeroom::host {

class Surface;
class FolderWaitView;
class CloseWatch;

/// What the player sees while the data folder keeps the game waiting, as a network home does whose server is slow or
/// gone: once a wait has lasted a few seconds, the title with the folder that it waits for. Until the game's window
/// comes it is a window of its own, and closing it ends the game at once, since nothing has begun, saying so on the
/// terminal and with status 1, as every end of a start that never reached its folder does; from then on it shows over
/// the game, and closing the game's window is a quit. All through the start the waits add up, from the start's first
/// on, so that many short ones show it too, and once shown it stays until the start ends; after the start each wait
/// counts by itself, and what it shows goes with it.
class FolderWait {
public:
    using Clock = std::chrono::steady_clock;
    using MakeSurface = std::function<std::unique_ptr<Surface>()>;
    static constexpr std::chrono::seconds ShownAfter{3};

    FolderWait(std::string folder, MakeSurface makeSurface, bool isWindowed);
    FolderWait(const FolderWait&) = delete;
    FolderWait& operator=(const FolderWait&) = delete;
    ~FolderWait();

    /// Called now and then by every wait of the main thread for the folder, with the time that it has waited so far.
    void WhileWaiting(Clock::duration waited);
    /// The window of its own goes, before the game's comes. Answers true.
    bool End();
    /// From now on a wait shows over the game's window and its stage.
    void ShowOver(Surface& game, widgets::Stage& stage);
    /// The start is over: what its waits showed over the game goes, and from now on each wait counts by itself.
    void EndStart();
    /// No wait is under way: what one showed over the game goes, but for the start's, which stays until the start
    /// ends. The engine calls it every frame.
    void Clear();
    /// The player closed the game's window while a wait showed over it.
    bool IsQuitAsked() const { return _isQuitAsked; }
    /// The game ends: no wait shows anything any more.
    void Stop();

private:
    void ShowOwnWindow(double seconds);
    void ShowOverGame(double seconds);

    std::string _folder;
    MakeSurface _makeSurface;
    bool _isWindowed;
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<widgets::Stage> _stage;
    std::shared_ptr<FolderWaitView> _view;
    Surface* _game = nullptr;
    widgets::Stage* _gameStage = nullptr;
    std::unique_ptr<CloseWatch> _closeWatch;
    bool _isStarting = true;
    /// The waits of the start before this one.
    Clock::duration _waitedBefore{};
    /// When this wait began, and how long it had waited when last heard.
    Clock::time_point _waitBegan;
    Clock::duration _waited{};
    Clock::time_point _lastHeard;
    bool _isInside = false;
    bool _isQuitAsked = false;
    bool _isStopped = false;
    /// The window could not be shown: the game waits without it.
    bool _isBroken = false;
};

}  // namespace homeroom::host
