/*
 * Declares the link between the queue of reward overlays and the panel that shows them.
 * `Initialize` subscribes to the model; each request then runs through `Show` and `LayOutContent`,
 * and a tap ends it in `Close`.
 */
#pragma once

#include "game/shop/consecutive_ads/consecutive_ad_controller.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

// Declarations are enough for dependencies held by reference or through `di::Lazy`. The ad
// controller needs its header for the nested `Factory`.
class IConsecutiveAdModel;
class IRewardOverlayModel;
class ISoundEffectService;
class RewardOverlayPanelView;
class StaffAcquiredContent;
struct RewardOverlayConfig;
struct RewardOverlayDto;

struct RewardOverlayPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<RewardOverlayPanelView>& _panel;
    IRewardOverlayModel& _model;
    const RewardOverlayConfig& _config;
    ISoundEffectService& _soundEffectService;
    // Used only by requests of type `TeacherAcquired`.
    di::Lazy<StaffAcquiredContent> _staffAcquired;
    // Used only by the types `InstantCash` and `GemsAd`.
    di::Lazy<IConsecutiveAdModel> _consecutiveAdModel;
    ConsecutiveAdController::Factory _consecutiveAdFactory;
};

class RewardOverlayPanelController final : public IInitializable, private RewardOverlayPanelControllerDeps {
public:
    using Deps = RewardOverlayPanelControllerDeps;
    explicit RewardOverlayPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Show(const RewardOverlayDto& request);
    void LayOutContent(RewardOverlayPanelView& view, const RewardOverlayDto& request);
    void Close(const std::function<void()>& onComplete);
};

}  // namespace homeroom
