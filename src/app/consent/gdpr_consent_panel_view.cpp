/*
 * Turns taps on the panel's link area into addresses, dropping taps that hit no link.
 */
#include "app/consent/gdpr_consent_panel_view.h"

#include "extensions/optional_extensions.h"

namespace homeroom {

rx::Observable<std::string> GdprConsentPanelView::OnUrlClick() const {
    return WhereIsPresent(_links.OnClicked().Select([text = _urlText](Vector2 point) { return text.LinkAt(point); }));
}

}  // namespace homeroom
