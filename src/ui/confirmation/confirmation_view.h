/*
 * Declares the confirmation panel's view. Show fills it from a request, while the button is public
 * so that the controller can subscribe to its taps.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

struct ConfirmationDto;

class ConfirmationView final : public PanelView {
public:
    static constexpr std::string_view File = "confirmation/ConfirmationPanel.qml";
    using PanelView::PanelView;

    ReactiveButton ConfirmButton{*this, "confirmButton"};

    void Show(const ConfirmationDto& request);

private:
    void SetExtraContent(const widgets::Item& content);

    widgets::Text _descriptionText{*this, "descriptionText"};
    // Uses the same item name as ConfirmButton, because the caption belongs to the button.
    widgets::Text _confirmText{*this, "confirmButton"};
    widgets::Item _extraContent{*this, "extraContent"};
};

}  // namespace homeroom
