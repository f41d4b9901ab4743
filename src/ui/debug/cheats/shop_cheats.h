/*
 * Declares the cheat containers for purchases, ads and daily rewards. They get their services as a
 * struct of references, which they inherit privately, so the methods use the references like
 * members of their own. The console calls AddOptions once, and the functions registered there use
 * the container from then on.
 */
#pragma once

#include "ui/debug/console/cheat_options.h"

namespace homeroom {

namespace device {
class IAdMediation;
}
class ICheatDailyRewards;
class ICheatInstantCashAdBubble;
class ICheatRewardedAdService;
class IDailyRewardsModel;
class IIapPackageCollectionModel;
class IIapProductCatalogue;
class IIapService;
class IIgpPackageCollectionModel;

struct ShopCheatsContainerDeps {
    IIapProductCatalogue& _catalogue;
    IIapPackageCollectionModel& _iapPackages;
    IIgpPackageCollectionModel& _igpPackages;
    IIapService& _iapService;
};

/// Buys any package by its id, whether the shop offers it or not.
class ShopCheatsContainer final : public ICheatContainer, private ShopCheatsContainerDeps {
public:
    using Deps = ShopCheatsContainerDeps;
    explicit ShopCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;

private:
    // Takes the wanted id, which need not exist, and settles on a valid one in the direction of
    // the change.
    void SelectIap(int id);
    std::string StoreString() const;

    // Holds 0 only until AddOptions picks the first package of the catalogue.
    int _iapId = 0;
    // Bound by reference as a field of the console, so it changes without any method of this class
    // being called.
    int _igpId = 0;
};

struct AdCheatsContainerDeps {
    ICheatRewardedAdService& _adService;
    device::IAdMediation& _mediation;
    ICheatInstantCashAdBubble& _cashBubble;
};

class AdCheatsContainer final : public ICheatContainer, private AdCheatsContainerDeps {
public:
    using Deps = AdCheatsContainerDeps;
    explicit AdCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

struct DailyRewardsCheatsContainerDeps {
    IDailyRewardsModel& _model;
    ICheatDailyRewards& _cheats;
};

class DailyRewardsCheatsContainer final : public ICheatContainer, private DailyRewardsCheatsContainerDeps {
public:
    using Deps = DailyRewardsCheatsContainerDeps;
    explicit DailyRewardsCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

}  // namespace homeroom
