/*
 * Fills the shop panel after its view is initialized. Build() sets the texts, follows the
 * connection state and turns the configuration into an ordered list of small steps, run one a
 * frame so that opening the shop does not stall. A section step spawns a section, and the card
 * steps after it put their cards inside. Each step also records its item as a scroll target, and
 * the last step tells the scroll controller that the list is complete.
 */
#include "game/shop/shop/shop_panel_controller.h"

#include "app/network/network_connection_service.h"
#include "core/events/frame_spread.h"
#include "game/shop/cards/gems_shop_item_controller.h"
#include "game/shop/cards/iap_process_strategy.h"
#include "game/shop/cards/instant_cash_shop_item_controller.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/shop/shop_config.h"
#include "game/shop/shop/shop_section_controller.h"
#include "game/shop/shop/shop_views.h"

namespace homeroom {
namespace {

/// A large card takes a few milliseconds to make.
constexpr int StepsAFrame = 1;

}  // namespace

void ShopPanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](ShopPanelView& view) { Build(view); }).AddTo(_disposer);
}

void ShopPanelController::Build(ShopPanelView& view) {
    view.SetTitleTerm(_shopConfig.Title);
    view.SetNoInternetTerm(_shopConfig.NoInternetText);
    // The subscription stays active after the build, so a connection lost or regained while the
    // shop is open still reaches the view.
    _networkConnectionService.IsConnected()
        .Subscribe([&view](bool isConnected) { view.SetIapsAvailable(isConnected); })
        .AddTo(_disposer);

    // Each section, and then each of its cards, is a step.
    const std::shared_ptr<ShopScrollController> scroll = _scrollFactory.Create(view.Sections, _disposer);
    // Holds the section made by the latest section step. The card steps are created before any
    // section exists, so they share this slot and read it when they run; out of order, a card
    // would land in the wrong section or find a null pointer.
    const auto section = std::make_shared<ShopSectionView*>();
    std::vector<std::function<void()>> steps;
    for (const ShopSectionSetting& setting : _shopConfig.Sections) {
        // The captured reference is to an element of _shopConfig.Sections, not to a local, so it
        // outlasts this loop; the configuration must stay unchanged until the steps have run.
        steps.emplace_back([this, &setting, list = view.Sections, scroll, section] {
            *section = &AddSection(setting, list, scroll->Targets());
        });
        for (const int iapId : setting.IapIds) {
            steps.emplace_back([this, iapId, scroll, section] {
                scroll->Targets().ItemsByIapId[iapId] = CreateIapShopItemView(iapId, **section);
            });
        }
        for (const int igpId : setting.IgpIds) {
            steps.emplace_back([this, igpId, scroll, section] {
                scroll->Targets().ItemsByIgpId[igpId] = CreateIgpShopItemView(igpId, **section);
            });
        }
    }
    // This must stay last: until Built() is called, the scroll controller only keeps the latest
    // jump, because its target may not exist yet.
    steps.emplace_back([scroll] { scroll->Built(); });
    // Counted before the call, because the lambda moves the vector away. Two sections with three
    // and two cards give 2 + 5 + 1 = 8 steps.
    const int count = static_cast<int>(steps.size());
    SpreadOverFrames(
        _dispatcher, count, StepsAFrame, [steps = std::move(steps)](int index) { steps[index](); }, _disposer);
}

ShopSectionView& ShopPanelController::AddSection(const ShopSectionSetting& setting, const widgets::Item& list,
                                                 ShopScrollTargets& targets) {
    auto& section = _sectionPool.Spawn(_disposer, list);
    _sectionFactory.Create(setting, section, _disposer);
    // Sections are keyed by their enum value, which ShopConfig::Validate() keeps unique; a second
    // section with the same key would replace the first as a target.
    targets.Sections[setting.ShopSection] = section.ScrollTarget();
    return section;
}

widgets::Item ShopPanelController::CreateIapShopItemView(int iapId, const widgets::Item& section) {
    const IapType type = _catalogue.GetIapType(iapId);
    // Gem packages have a card and controller of their own and are bought directly, so they leave
    // before the choices for large cards.
    if (type == IapType::Gems) {
        auto& card = _gemsItemPool.Spawn(_disposer, section);
        _gemsItemFactory.Create(iapId, card, _purchaseInstantly, _disposer);
        return card;
    }

    IIapProcessStrategy* strategy = &_purchaseInstantly;
    // No adverts is presented in its full-screen offer first; ShopContentRules makes sure that
    // this offer is configured.
    if (type == IapType::NoAds) strategy = &_showFullScreen;
    // Only the two combo offers ask their controller to hide the card while the package is
    // unavailable.
    const bool hideIfUnavailable = type == IapType::ComboOffer1 || type == IapType::ComboOffer2;
    auto& card = _largeItemPool.Spawn(_disposer, section);
    _largeItemFactory.Create(iapId, card, *strategy, _disposer, hideIfUnavailable);
    return card;
}

// No type is looked up here: whatever a section lists under IgpIds gets an instant cash card.
widgets::Item ShopPanelController::CreateIgpShopItemView(int igpId, const widgets::Item& section) {
    auto& card = _instantCashItemPool.Spawn(_disposer, section);
    _instantCashItemFactory.Create(igpId, card, _disposer);
    return card;
}

}  // namespace homeroom
