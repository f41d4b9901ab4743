/*
 * Holds the widgets of the items tab: a grid tile, a line of statistics and the tab itself. The
 * setters only push values into named properties and keep no copy, so whoever calls them must send
 * each change again. The tab exposes its button, grid and statistics container for others to bind
 * and fill, and keeps the page and progress widgets behind setters.
 */
#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// One tile of the grid of items.
class UpgradeableItemPanelGridItemView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/ItemTile.qml";
    static constexpr int MadeAhead = 10;
    using View::View;

    ReactiveButton Button{*this, ""};

    // The property names in these setters are plain strings that must match those the QML file
    // declares; the C++ compiler cannot check them.
    void SetIcon(std::string_view sprite) { Set("source", sprite); }
    void SetIsPremium(bool isPremium) { Set("premium", isPremium); }
    void SetStatusText(std::string_view text) { Set("status", text); }
    // Sets all three flags together, so a tile reused for another item keeps none of the old ones.
    void SetStatusState(bool isSelected, bool isBought, bool isUpgradeable);
};

class UpgradeableAreaPanelStatItemView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/ItemStat.qml";
    using View::View;

    void SetStatText(std::string_view text) { Set("text", text); }
};

/// The area's progress, the selected item's card and the grid below it.
class UpgradableAreaItemTabView final : public widgets::View {
public:
    using View::View;

    ReactiveButton UpgradeButton{*this, "upgradeButton"};
    widgets::Item Grid{*this, "itemGrid"};
    widgets::Item Stats{*this, "itemStats"};

    /// From 0 to 1.
    void SetAreaProgress(float progress);
    void SetItemCount(int count) { _page.Set("itemCount", count); }

    void SetCurrentItemIcon(std::string_view sprite) { _page.Set("picture", sprite); }
    void SetCurrentItemName(std::string_view text) { _page.Set("name", text); }
    void SetCurrentItemDescription(std::string_view text) { _page.Set("description", text); }
    /// `share` is how far the level has come towards the highest.
    void SetCurrentItemLevel(std::string_view text, double share);

    // The label and the price are separate properties of the button, so changing one leaves the
    // other as it was.
    void SetButtonText(std::string_view text) { UpgradeButton.Set("text", text); }
    void SetCost(std::string_view text, bool isAffordable, bool isPremium);
    /// The button goes.
    void SetIsMaxLevel(bool isMaxLevel) { _page.Set("maxed", isMaxLevel); }

private:
    // The target of the card's setters. It stays private so that the property names are written in
    // this class alone.
    widgets::Item _page{*this, "itemsPage"};
    widgets::Bar _progressBar{*this, "areaProgress"};
    widgets::Text _progressText{*this, "areaProgressText"};
};

}  // namespace homeroom
