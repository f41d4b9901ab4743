/*
 * Gives C++ code typed access to three QML files of the shop: the panel, a section in it, and a
 * button that opens it. The setters only pass state on to texts or named properties, and the views
 * keep no state of their own beyond handles to their child items.
 */
#pragma once

#include "game/shop/shop/shop_model.h"
#include "ui/panels/panel_view.h"
#include "ui/widgets/panel_section_view.h"

namespace homeroom {

class ShopPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "shop/ShopPanel.qml";
    static constexpr int MadeAhead = 1;
    using PanelView::PanelView;

    widgets::ScrollView Sections{*this, "sections"};

    void SetTitleTerm(std::string_view term) { _panelTitle.SetTerm(term); }
    void SetNoInternetTerm(std::string_view term) { _noInternetText.SetTerm(term); }
    // The property in the file has the opposite sense: passing false sets "offline" to true.
    void SetIapsAvailable(bool available) { Set("offline", !available); }

private:
    widgets::Text _panelTitle{*this, "titleText"};
    widgets::Text _noInternetText{*this, "noInternetText"};
};

class ShopSectionView final : public PanelSectionView {
public:
    static constexpr std::string_view File = "shop/ShopSection.qml";
    using PanelSectionView::PanelSectionView;

    // Only sets the property; how a grid is laid out is up to the QML file.
    void SetIsGrid(bool isGrid) { Set("isGrid", isGrid); }
};

/// The HUD's way into the shop, at the section that its file names.
class OpenShopView final : public widgets::View {
public:
    static constexpr std::string_view File = "shop/OpenShopButton.qml";
    using View::View;

    ReactiveButton Button{*this, ""};

    /// Throws `FormatException` for a name that is not a section's.
    ShopSection Section() const { return enums::Parse<ShopSection>(GetString("shopSection")); }
};

}  // namespace homeroom
