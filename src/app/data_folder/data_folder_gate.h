#pragma once

#include "platform/di/deps.h"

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

/// Stops the game before it begins when its data folder cannot be made or opened: the player is told which folder and
/// why, and can only quit. Progress that could not be kept would be lost at the end of every session, and each cause
/// is put right outside the game.
class DataFolderGate final : public IInitializable, private DataFolderGateDeps {
public:
    using Deps = DataFolderGateDeps;
    explicit DataFolderGate(Deps deps) : Deps(deps) {}

    /// Whether the game may begin.
    static bool IsOpen(const files::DataFolder& dataFolder);

    void Initialize() override;
};

}  // namespace homeroom
