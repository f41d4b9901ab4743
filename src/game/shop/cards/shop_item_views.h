#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

struct ShopItemBackground;

/// The button of whatever is sold for money.
class IapPackageView final : public widgets::View {
public:
    using View::View;

    ReactiveButton PurchaseButton{*this, ""};

    void SetButtonText(std::string_view text) { Set("label", text); }
    /// Until the store is ready, it shows a spinner and takes no taps.
    void SetIsStoreReady(bool isReady);
    void SetIsAvailable(bool isAvailable) { SetVisible(isAvailable); }
};

/// What all cards have.
class ShopItemView : public widgets::View {
public:
    using View::View;

    void SetImage(std::string_view source) { Set("source", source); }
    void SetBackground(const ShopItemBackground& background);
};

/// Scripts know the card of a store package as "iap_" and its id, that of a gem package as "igp_" and its id.
class LargeShopItemView final : public ShopItemView {
public:
    static constexpr std::string_view File = "shop/LargeShopItem.qml";
    using ShopItemView::ShopItemView;

    IapPackageView PackageView{*this, "buyButton"};

    void SetTitleText(std::string_view text) { Set("title", text); }
    void SetBannerText(std::string_view text) { Set("banner", text); }
    void SetDescriptionText(std::string_view text) { Set("description", text); }
    /// An owned card is flat and dim.
    void SetIsOwned(bool isOwned) { Set("owned", isOwned); }
};

class GemsShopItemView final : public ShopItemView {
public:
    static constexpr std::string_view File = "shop/GemsShopItem.qml";
    using ShopItemView::ShopItemView;

    IapPackageView PackageView{*this, "buyButton"};

    void SetAmountText(std::string_view text) { Set("amount", text); }
};

class InstantCashShopItemView final : public ShopItemView {
public:
    static constexpr std::string_view File = "shop/InstantCashShopItem.qml";
    using ShopItemView::ShopItemView;

    ReactiveButton BuyButton{*this, "buyButton"};

    void SetAmountText(std::string_view text) { Set("amount", text); }
    void SetPriceText(std::string_view text) { BuyButton.Set("text", text); }
};

}  // namespace homeroom
