#pragma once

namespace homeroom {

class IDisposer;
class IIapPackageCollectionModel;
class ILocalizationService;
class ShopSectionView;
struct ShopSectionSetting;

struct ShopSectionControllerDeps {
    IIapPackageCollectionModel& _packages;
    ILocalizationService& _localizationService;
};

/// Dresses a section, and hides it while none of its store packages is on sale.
class ShopSectionController final : private ShopSectionControllerDeps {
public:
    using Deps = ShopSectionControllerDeps;
    ShopSectionController(Deps deps, const ShopSectionSetting& setting, ShopSectionView& view, IDisposer& disposer);
};

}  // namespace homeroom
