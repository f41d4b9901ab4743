/*
 * Ties the popup's QML file to typed members, through which the controller hears the button and
 * writes the texts.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class IdleCashGainedPopupView final : public PanelView {
public:
    static constexpr std::string_view File = "economy/IdleCashGainedPopup.qml";
    using PanelView::PanelView;

    // The widgets take *this while the view is still being built. That works because the PanelView
    // base is complete before the first member is made.
    ReactiveButton CollectButton{*this, "collectDoubledCashButton"};
    /// For the shop's ladder of adverts. It takes no room while it is empty.
    widgets::Item ConsecutiveAdSlot{*this, "consecutiveAdSlot"};

    void SetDescriptionText(std::string_view text) { _descriptionText.SetText(text); }
    void SetIdleCashBeforeText(std::string_view text) { _idleCashBeforeText.SetText(text); }
    void SetIdleCashAfterText(std::string_view text) { _idleCashAfterText.SetText(text); }

private:
    widgets::Text _descriptionText{*this, "descriptionText"};
    widgets::Text _idleCashBeforeText{*this, "beforeText"};
    widgets::Text _idleCashAfterText{*this, "afterText"};
};

}  // namespace homeroom
