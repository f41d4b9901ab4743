#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class GdprConsentPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "startup/ConsentPanel.qml";
    using PanelView::PanelView;

    ReactiveButton Button{*this, "acceptButton"};

    void SetUrlText(std::string_view text) { _urlText.SetText(text); }
    /// Says that a link could not be opened, and where to find it.
    void SetNotOpenedText(std::string_view text) { _notOpenedText.SetText(text); }
    /// The address of each link that is tapped.
    rx::Observable<std::string> OnUrlClick() const;

private:
    widgets::Text _urlText{*this, "urlText"};
    widgets::Text _notOpenedText{*this, "notOpenedText"};
    widgets::PointerArea _links{*this, "links"};
};

}  // namespace homeroom
