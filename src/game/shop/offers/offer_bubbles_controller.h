/*
 * Declares the controller that links the configured offers to their HUD bubbles. It stores no
 * bubbles itself: each is spawned with `_disposer`, which also holds its subscriptions.
 */
#pragma once

#include "core/views/view_pool.h"
#include "platform/di/deps.h"

namespace homeroom {

class FullscreenIapPackageBubbleView;
class HudView;
class IFullscreenIapPackageModel;
class IIapPackageCollectionModel;
class IMVPLogger;
class IShopUnlockModel;
struct IapPackageBubbleConfig;
struct IapPackageBubbleSettings;

struct FullScreenIapPackageBubbleControllerDeps {
    IDisposer& _disposer;
    HudView& _hud;
    IViewPool<FullscreenIapPackageBubbleView>& _bubblePool;
    const IapPackageBubbleConfig& _bubbleConfig;
    IIapPackageCollectionModel& _packages;
    IFullscreenIapPackageModel& _fullscreenIapPackageModel;
    IShopUnlockModel& _shopUnlockModel;
    // Receives an error for a configured id that matches no package.
    IMVPLogger& _logger;
};

/// Keeps a bubble on the HUD for each advertised package that can be bought. A tap opens its offer.
class FullScreenIapPackageBubbleController final : public IInitializable,
                                                   private FullScreenIapPackageBubbleControllerDeps {
public:
    using Deps = FullScreenIapPackageBubbleControllerDeps;
    explicit FullScreenIapPackageBubbleController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Called once for each config entry. The id is copied out of `settings` for the click handler,
    // which runs long after this call.
    void AddBubble(const IapPackageBubbleSettings& settings);
};

}  // namespace homeroom
