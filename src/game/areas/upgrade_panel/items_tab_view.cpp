/*
 * Translates the tab's state into named properties on its widgets. Values of the selected item's
 * card go to the page, the price goes to the upgrade button, and the area's progress goes to a bar
 * and a text of its own.
 */
#include "game/areas/upgrade_panel/items_tab_view.h"

#include "extensions/string_extensions.h"
#include "platform/text/format.h"
#include "ui/style/colors.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

void UpgradeableItemPanelGridItemView::SetStatusState(bool isSelected, bool isBought, bool isUpgradeable) {
    Set("selected", isSelected);
    Set("bought", isBought);
    Set("affordable", isUpgradeable);
}

void UpgradableAreaItemTabView::SetAreaProgress(float progress) {
    _progressBar.SetValue(progress);
    _progressText.SetText(text::Format("<size=-4>{0}</size> {1}%", InLineSprite::UpgradeArrow, int(progress * 100)));
}

void UpgradableAreaItemTabView::SetCurrentItemLevel(std::string_view text, double share) {
    _page.Set("level", text);
    _page.Set("levelShare", share);
}

// Callers pass the plain price, since the colour is wrapped around it here.
void UpgradableAreaItemTabView::SetCost(std::string_view text, bool isAffordable, bool isPremium) {
    UpgradeButton.Set("price", Colorize(text, isAffordable ? LVTColors::White : LVTColors::Red));
    _page.Set("affordable", isAffordable);
    _page.Set("premium", isPremium);
}

}  // namespace homeroom
