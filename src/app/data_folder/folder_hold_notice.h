#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IApplicationStateProvider;
class LostFolderPanelView;
class Loop;
class UnguardedFolderPanelView;
namespace files {
class DataFolder;
struct FolderHolder;
}  // namespace files

struct FolderHoldNoticeDeps {
    IDisposer& _disposer;
    Loop& _loop;
    IApplicationStateProvider& _applicationState;
    /// A game on files of its own has no lock to lose.
    di::Optional<files::DataFolder> _dataFolder;
    di::Lazy<LostFolderPanelView> _lostPanel;
    di::Lazy<UnguardedFolderPanelView> _unguardedPanel;
};

/// Tells the player what the data folder's lock means in play, each in a panel over everything. A folder that another
/// game has taken over is told in the frame that the loss is known, and its panel stays until the player quits: the
/// lock file names that game now, and nothing more of this one is saved there. A lock that cannot keep other machines
/// out (no lock file can be made, or what stands at its name can be neither used nor moved aside) is told once, as
/// soon as a level shows, and on the terminal too; its panel stays until the player has read it.
class FolderHoldNotice final : public IInitializable, private FolderHoldNoticeDeps {
public:
    using Deps = FolderHoldNoticeDeps;
    explicit FolderHoldNotice(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    /// Answers whether there is still something to look for.
    bool Look();
    void TellLost(const files::FolderHolder& holder);
    void TellUnguarded();

    bool _isLostTold = false;
    bool _isUnguardedTold = false;
};

}  // namespace homeroom
