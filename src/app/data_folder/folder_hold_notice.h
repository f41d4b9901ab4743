#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IApplicationStateProvider;
class ITextBannerService;
class LostFolderPanelView;
class Loop;
namespace files {
class DataFolder;
struct FolderHolder;
}  // namespace files

struct FolderHoldNoticeDeps {
    IDisposer& _disposer;
    Loop& _loop;
    IApplicationStateProvider& _applicationState;
    ITextBannerService& _textBannerService;
    /// A game on files of its own has no lock to lose.
    di::Optional<files::DataFolder> _dataFolder;
    di::Lazy<LostFolderPanelView> _panel;
};

/// Tells the player what the data folder's lock means in play. A folder that another game has taken over is told in
/// the frame that the loss is known, in a panel over everything that stays until the player quits: that game's
/// machine holds the folder now, and nothing more of this one is saved there. A lock that cannot keep other machines
/// out is told once, as soon as a level shows.
class FolderHoldNotice final : public IInitializable, private FolderHoldNoticeDeps {
public:
    using Deps = FolderHoldNoticeDeps;
    explicit FolderHoldNotice(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    /// Answers whether there is still something to look for.
    bool Look();
    void TellLost(const files::FolderHolder& holder);

    bool _isLostTold = false;
    bool _isUnguardedTold = false;
};

}  // namespace homeroom
