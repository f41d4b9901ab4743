/*
 * Declares the model of the cash bubble and the state of its repeating offer. Observers get the
 * amount and the availability as read-only properties, which follow their sources only after
 * `Initialize` has run.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/shop/ad_bubbles/ad_bubble_model.h"
#include "platform/di/deps.h"

namespace homeroom {

class IAdService;
class ICashPersistence;
class IIdleCashPerSecondProvider;
class IPanelManagementService;
class IRewardOverlayTrigger;
template <class Provider>
class ISyncedCountdownTimerFactory;
class ITutorialPoolPersistence;
class ScaledVirtualTimeProvider;
struct AdsConfig;

struct InstantCashAdModelDeps {
    IDisposer& _disposer;
    const AdsConfig& _config;
    IAdService& _adService;
    ICashPersistence& _cashPersistence;
    IIdleCashPerSecondProvider& _idleCashProvider;
    IPanelManagementService& _panelManagementService;
    IRewardOverlayTrigger& _rewardOverlayTrigger;
    ISyncedCountdownTimerFactory<ScaledVirtualTimeProvider>& _timerFactory;
    ITutorialPoolPersistence& _tutorials;
};

/// Offers some minutes of idle cash, again and again. Every level starts with the full wait.
class InstantCashAdModel final : public IInstantCashAdModel,
                                 public ICheatInstantCashAdBubble,
                                 public IInitializable,
                                 private InstantCashAdModelDeps {
public:
    using Deps = InstantCashAdModelDeps;
    explicit InstantCashAdModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::ReadOnlyProperty<bool> AdAvailableAndUnlocked() const override { return _adAvailableAndUnlocked; }
    rx::ReadOnlyProperty<double> InstantCashAmount() const override { return _instantCashAmount; }
    void PlayAd() override;
    // Leaves the running timer alone and does not check for an ad. The bubble still stays hidden
    // until the tutorial is completed.
    void ShowBubble() override;

private:
    void ResetTimer();
    void Pay();

    // Holds the current timer and the subscription that waits for it, and is reset for each new
    // wait.
    CustomLifecycle _timerLifecycle{_disposer};
    // Kept apart from the timer's lifecycle, because the next wait already runs while the overlay
    // is open.
    CustomLifecycle _onRewardLifecycle{_disposer};
    // The offer without regard to the tutorial: true from `ShowBubble` until the overlay of the
    // paid reward closes.
    rx::Property<bool> _adAvailable;
    rx::Property<bool> _adAvailableAndUnlocked;
    rx::Property<double> _instantCashAmount;
    // Set on payment and cleared by the next offer. While the overlay is open, it is true together
    // with `_adAvailable`.
    bool _hasPaid = false;
};

}  // namespace homeroom
