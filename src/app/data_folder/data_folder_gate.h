#pragma once

#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class DataFolderPanelView;
class Loop;
namespace files {
class DataFolder;
}

struct DataFolderGateDeps {
    IDisposer& _disposer;
    Loop& _loop;
    files::DataFolder& _dataFolder;
    di::Lazy<DataFolderPanelView> _panel;
};

/// Holds the game back when its data folder cannot be made or opened at start: the player is told which folder and
/// why, and may quit to put that right, or play on. Saving is tried all the same, and comes through once the folder
/// can be made; meanwhile the banner of failing saves tells that progress is not kept.
class DataFolderGate final : public IInitializable, private DataFolderGateDeps {
public:
    using Deps = DataFolderGateDeps;
    explicit DataFolderGate(Deps deps) : Deps(deps) {}

    /// Whether the game may begin without asking.
    static bool IsOpen(const files::DataFolder& dataFolder);

    void Initialize() override;

    /// Once, when the player chooses to play on.
    rx::Observable<> OnPlayOn() const { return _playOn; }

private:
    rx::Subject<> _playOn;
};

}  // namespace homeroom
