/*
 * Defines the views of the fullscreen offer and of the HUD bubble that leads to it.
 */
#pragma once

#include "game/shop/cards/shop_item_views.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

struct FullscreenOfferSettings;

class FullscreenIapPackagePanelView final : public PanelView {
public:
    static constexpr std::string_view File = "shop/FullscreenOffer.qml";
    using PanelView::PanelView;

    // Holds the purchase button and its price text, which the controller sets separately from
    // `Show`.
    IapPackageView PackageView{*this, "buyOfferButton"};

    void Show(const FullscreenOfferSettings& settings);
};

// A plain view rather than a panel, spawned from a pool for each bubble.
class FullscreenIapPackageBubbleView final : public widgets::View {
public:
    static constexpr std::string_view File = "shop/OfferBubble.qml";
    using View::View;

    ReactiveButton Button{*this, ""};

    void SetIcon(std::string_view source) { Set("source", source); }
};

}  // namespace homeroom
