/*
 * Fills one message with its texts and merges the panel's two ways of closing into one signal.
 */
#include "game/shop/whats_new/whats_new_panel_view.h"

#include "extensions/string_extensions.h"
#include "platform/text/format.h"
#include "ui/style/colors.h"

namespace homeroom {

void WhatsNewUpdateMessageView::DisplayUpdateMessage(const WhatsNewUpdateVTO& message) {
    _versionText.SetText(message.Version);
    _headerText.SetText(message.Header);
    // For example, "{0} New rooms" is shown as "- New rooms", with the dash in dark orange.
    _linesText.SetText(text::Format(message.Lines, Colorize("-", LVTColors::DarkOrange)));
}

rx::Observable<> WhatsNewPanelView::OnCloseButton() const {
    return rx::Merge(PanelView::OnCloseButton(), _okButton.OnClickAsObservable());
}

}  // namespace homeroom
