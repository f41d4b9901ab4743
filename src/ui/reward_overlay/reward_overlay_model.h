#pragma once

#include <deque>

#include "platform/di/deps.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {

class IPanelManagementService;
class PanelType;

class IRewardOverlayModel {
public:
    virtual ~IRewardOverlayModel() = default;
    /// Each request, when its turn has come.
    virtual rx::Observable<RewardOverlayDto> OnShowOverlay() const = 0;
};

struct RewardOverlayModelDeps {
    IDisposer& _disposer;
    IPanelManagementService& _panelManagementService;
};

/// Releases requests one at a time, oldest first, and holds them back while idle cash is on offer.
class RewardOverlayModel final : public IRewardOverlayTrigger,
                                 public IRewardOverlayModel,
                                 public IInitializable,
                                 private RewardOverlayModelDeps {
public:
    using Deps = RewardOverlayModelDeps;
    explicit RewardOverlayModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    void ShowOverlay(const RewardOverlayDto& request) override;
    rx::Observable<RewardOverlayDto> OnShowOverlay() const override { return _showOverlay; }

private:
    void OnPanelClosed(PanelType panel);
    void TryShowNext();

    std::deque<RewardOverlayDto> _overlaysQueue;
    rx::Subject<RewardOverlayDto> _showOverlay;
    bool _currentOpen = false;
};

}  // namespace homeroom
