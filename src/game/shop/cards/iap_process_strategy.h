/*
 * Separates what a tap does from the card that receives it. IapPackageController calls Process on
 * each tap and asks BuysAtOnce once, while it is being built, to choose the button's label.
 */
#pragma once

namespace homeroom {

class IFullscreenIapPackageModel;
class IIapPackageModel;
class IMVPLogger;
class IShopModel;
struct FullscreenIapPackageOfferConfig;
struct ShopConfig;

/// What a tap on a store package's card does.
class IIapProcessStrategy {
public:
    virtual ~IIapProcessStrategy() = default;

    // Gets the package with each call, so one strategy can serve many cards.
    virtual void Process(IIapPackageModel& package) = 0;
    /// Only a button that buys shows the price.
    virtual bool BuysAtOnce() const { return false; }
};

class IapPurchaseInstantlyStrategy final : public IIapProcessStrategy {
public:
    void Process(IIapPackageModel& package) override;
    // Makes the button show the price, as the tap leads straight to the purchase.
    bool BuysAtOnce() const override { return true; }
};

struct IapShowFullScreenStrategyDeps {
    const FullscreenIapPackageOfferConfig& _offerConfig;
    IFullscreenIapPackageModel& _fullscreenIapPackageModel;
    IMVPLogger& _logger;
};

// Leads to the package's offer instead of buying, so its button keeps the default label without a
// price.
class IapShowFullScreenStrategy final : public IIapProcessStrategy, private IapShowFullScreenStrategyDeps {
public:
    using Deps = IapShowFullScreenStrategyDeps;
    explicit IapShowFullScreenStrategy(Deps deps) : Deps(deps) {}

    void Process(IIapPackageModel& package) override;
};

struct IapShowInShopStrategyDeps {
    IShopModel& _shopModel;
    const ShopConfig& _shopConfig;
};

class IapShowInShopStrategy final : public IIapProcessStrategy, private IapShowInShopStrategyDeps {
public:
    using Deps = IapShowInShopStrategyDeps;
    explicit IapShowInShopStrategy(Deps deps) : Deps(deps) {}

    void Process(IIapPackageModel& package) override;
};

}  // namespace homeroom
