/*
 * Passes a reward group's name, picture and glow to the QML popup as named values, which the
 * layout must know by the same names.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class IapShopPurchaseFeedbackView final : public PanelView {
public:
    static constexpr std::string_view File = "shop/PurchaseFeedback.qml";
    using PanelView::PanelView;

    void SetNameText(std::string_view text) { Set("name", text); }
    void SetItemSprite(std::string_view source) { Set("source", source); }
    void SetGlowColor(Color color) { Set("glowColor", color); }
};

}  // namespace homeroom
