/*
 * Declares the news panel and the message that it shows for each update. The controller spawns
 * messages into the panel's scroll view and hands each one its translated texts.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

/// One update, translated. Each "{0}" in its lines is a bullet.
struct WhatsNewUpdateVTO {
    std::string Version;
    std::string Header;
    // Still a pattern, unlike the other two: the bullets are put in only when the message is
    // displayed.
    std::string Lines;
};

class WhatsNewUpdateMessageView final : public widgets::View {
public:
    static constexpr std::string_view File = "rewards/WhatsNewMessage.qml";
    using View::View;

    void DisplayUpdateMessage(const WhatsNewUpdateVTO& message);

private:
    widgets::Text _versionText{*this, "versionText"};
    widgets::Text _headerText{*this, "headerText"};
    widgets::Text _linesText{*this, "linesText"};
};

class WhatsNewPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "rewards/WhatsNewPanel.qml";
    using PanelView::PanelView;

    widgets::ScrollView Messages{*this, "messages"};

    // Also fires for the panel's own OK button, so whoever listens for closing need not know of
    // it.
    rx::Observable<> OnCloseButton() const override;
    void SetScrollButtonsActive(bool active) { Set("hasScrollButtons", active); }

private:
    ReactiveButton _okButton{*this, "whatsNewOkButton"};
};

}  // namespace homeroom
