#pragma once

namespace homeroom {

class IIapProductCatalogue;
struct FullscreenIapPackageOfferConfig;
struct IapPackageBubbleConfig;
struct ShopConfig;

struct ShopContentRulesDeps {
    IIapProductCatalogue& _catalogue;
    const ShopConfig& _shopConfig;
    const FullscreenIapPackageOfferConfig& _offerConfig;
    const IapPackageBubbleConfig& _bubbleConfig;
};

/// The rules that span several of the shop's files. Making it checks them, and throws `ContentException`.
class ShopContentRules final : private ShopContentRulesDeps {
public:
    using Deps = ShopContentRulesDeps;
    explicit ShopContentRules(Deps deps);

private:
    void CheckSections() const;
    void CheckOffers() const;
};

}  // namespace homeroom
