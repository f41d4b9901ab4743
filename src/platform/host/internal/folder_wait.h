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

/// What the player sees while the data folder keeps the start waiting, as a network home does whose server is slow or
/// gone: after a few seconds, the title with what it waits for, in a window of its own that goes as the start ends.
/// Nothing has begun yet, so closing it ends the game at once.
class FolderWait {
public:
    using MakeSurface = std::function<std::unique_ptr<Surface>()>;
    static constexpr std::chrono::seconds ShownAfter{3};

    FolderWait(std::string folder, MakeSurface makeSurface, bool isWindowed);
    FolderWait(const FolderWait&) = delete;
    FolderWait& operator=(const FolderWait&) = delete;
    ~FolderWait();

    /// Called now and then while the start waits.
    void WhileWaiting(std::chrono::steady_clock::duration waited);
    /// The start is over: the window goes, before the game's own comes. Answers true.
    bool End();

private:
    void Show();

    std::string _folder;
    MakeSurface _makeSurface;
    bool _isWindowed;
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<widgets::Stage> _stage;
    std::shared_ptr<FolderWaitView> _view;
    std::chrono::steady_clock::duration _shown{};
    /// The window could not be shown: the start waits without it.
    bool _isBroken = false;
};

}  // namespace homeroom::host
