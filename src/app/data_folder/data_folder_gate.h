#pragma once

#include <optional>
#include <string>

#include "platform/di/deps.h"
#include "platform/rx/disposable.h"
#include "platform/rx/property.h"

namespace homeroom {

class DataFolderPanelView;
class Loop;
namespace files {
class DataFolder;
struct FolderHolder;
}  // namespace files

struct DataFolderGateDeps {
    IDisposer& _disposer;
    Loop& _loop;
    files::DataFolder& _dataFolder;
    di::Lazy<DataFolderPanelView> _panel;
};

/// Holds the game back when its data folder cannot be used at start. Where it cannot be made or opened, the player is
/// told which folder and why, and may quit, or play on: saving is tried all the same, and comes through once the
/// folder can be made; meanwhile the banner of failing saves tells that progress is not kept. Where another running
/// game holds it, the player is told which machine that game runs on; a game of another machine is waited out in the
/// panel, which shows how long this run has watched its lock without a new mark, and the start goes on by itself once
/// that game has let the folder go. The panel says only what this run knows: a game that holds a lock of the system is
/// there, with no time to wait out, and a lock that cannot be read is said to be so. A game of this machine is final:
/// the player may only quit.
class DataFolderGate final : public IInitializable, private DataFolderGateDeps {
public:
    using Deps = DataFolderGateDeps;
    explicit DataFolderGate(Deps deps) : Deps(deps) {}

    /// Whether the game may begin without asking.
    static bool IsOpen(const files::DataFolder& dataFolder);

    void Initialize() override;

    /// Once the start goes on: the player chose to play on, or the game that held the folder has let it go. A
    /// subscriber that comes later hears it too.
    rx::Observable<> OnGoOn() const;

private:
    void ShowFault();
    void OpenPanel();
    void WaitForTheHolder();
    /// Tells who holds the folder now, and answers whether the start is still to wait for it.
    bool ShowHolder(const files::FolderHolder& holder);
    /// The game that held the folder has let it go.
    void LetIn();
    void GoOn();

    rx::Property<bool> _isGoingOn{false};
    /// Looks again, once a second, at the game that holds the folder.
    rx::CompositeDisposable _watch;
    bool _isShown = false;
    /// What the panel tells of the game that holds the folder.
    std::string _shownProblem;
};

}  // namespace homeroom
