/*
 * Applies a section's configured look to its view once, at construction, and then keeps its
 * visibility in step with its store packages. Gem packages play no part in that visibility.
 */
#include "game/shop/shop/shop_section_controller.h"

#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/shop/shop_config.h"
#include "game/shop/shop/shop_views.h"
#include "platform/text/format.h"
#include "ui/localization/localization_service.h"

namespace homeroom {
namespace {

/// A section without store packages is always available.
rx::Observable<bool> IsAnyAvailable(const std::vector<IIapPackageModel*>& packages) {
    std::vector<rx::ReadOnlyProperty<bool>> flags;
    std::ranges::transform(packages, std::back_inserter(flags), &IIapPackageModel::IsAvailable);
    // The section shows if at least one flag is true: false, true counts 1 and shows it, while
    // false, false counts 0 and hides it. With no packages CombineLatest has nothing to emit, so
    // the starting true remains the only value.
    return rx::CombineLatest(flags)
        .Select([](const std::vector<bool>& available) { return std::ranges::count(available, true) > 0; })
        .StartWith(true);
}

}  // namespace

ShopSectionController::ShopSectionController(Deps deps, const ShopSectionSetting& setting, ShopSectionView& view,
                                             IDisposer& disposer)
    : Deps(deps) {
    view.SetName(text::Format("shop_section_{0}", setting.ShopSection));
    view.SetIsGrid(setting.Layout == SectionLayout::Grid);
    view.SetTitle(_localizationService.GetTranslation(setting.SectionName));
    view.SetTitleTextColor(setting.TitleTextColor);
    view.SetTitleBarTopColor(setting.TitleBarTopColor);
    view.SetTitleBarBottomColor(setting.TitleBarBottomColor);
    // This subscription outlives the constructor and ends with the disposer, so a section can hide
    // or return while the shop is open.
    IsAnyAvailable(_packages.GetPackages(setting.IapIds))
        .Subscribe([&view](bool isAvailable) { view.SetIsActive(isAvailable); })
        .AddTo(disposer);
}

}  // namespace homeroom
