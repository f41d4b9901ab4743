/*
 * Copies a confirmation request into the panel's texts, header, button state and extra content,
 * replacing what the previous request left there.
 */
#include "ui/confirmation/confirmation_view.h"

#include "ui/confirmation/confirmation_service.h"

namespace homeroom {

void ConfirmationView::Show(const ConfirmationDto& request) {
    Set("headerType", ToString(request.HeaderType));
    Set("headerText", request.HeaderText);
    _descriptionText.SetText(request.DescriptionText);
    _confirmText.SetText(request.ConfirmationText);
    ConfirmButton.SetInteractable(request.ConfirmationEnabled);
    SetExtraContent(request.ExtraContent);
}

void ConfirmationView::SetExtraContent(const widgets::Item& content) {
    for (const auto& earlier : _extraContent.Children()) {
        // The same item may be passed again while it is already a child here, and destroying it
        // would lose the new content.
        if (earlier != content) earlier.Destroy();
    }
    content.SetParent(_extraContent);
    content.SetVisible(true);
    // Without live content the holder is hidden.
    _extraContent.SetVisible(!content.IsDestroyed());
}

}  // namespace homeroom
