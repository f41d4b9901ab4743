/*
 * Joins the gem bubble's model interface to the services it works with. Initialize and PlayAd are
 * the ways in, and Pay stays private to the model. Observers get availability as a read-only
 * property, so its value is set from inside this class alone.
 */
#pragma once

#include "game/shop/ad_bubbles/ad_bubble_model.h"
#include "platform/di/deps.h"

namespace homeroom {

class IAdService;
class IAdsPersistence;
class IEconomyTransactionPayloadFactory;
class IRewardOverlayTrigger;
class ISuperCashPersistence;
class ITutorialPoolPersistence;
struct AdsConfig;

// Holds references, not copies, so whatever is bound here has to outlive the model.
struct InstantGemsAdModelDeps {
    IDisposer& _disposer;
    const AdsConfig& _config;
    IAdService& _adService;
    IAdsPersistence& _persistence;
    ISuperCashPersistence& _superCashPersistence;
    IEconomyTransactionPayloadFactory& _payloadFactory;
    IRewardOverlayTrigger& _rewardOverlayTrigger;
    ITutorialPoolPersistence& _tutorials;
};

/// Offers a handful of gems, once in a savegame's life.
class InstantGemsAdModel final : public IInstantGemsAdModel, public IInitializable, private InstantGemsAdModelDeps {
public:
    using Deps = InstantGemsAdModelDeps;
    explicit InstantGemsAdModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

    rx::ReadOnlyProperty<bool> AdAvailableAndUnlocked() const override { return _adAvailableAndUnlocked; }
    void PlayAd() override;

private:
    void Pay();

    rx::Property<bool> _adAvailableAndUnlocked;
};

}  // namespace homeroom
