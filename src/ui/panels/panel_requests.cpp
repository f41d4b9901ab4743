/*
 * Passes a request to open a panel on to the subject that `ObservePanelOpen` created for its type.
 */
#include "ui/panels/panel_requests.h"

namespace homeroom {

void OpenPanelService::OpenPanel(PanelType type) {
    // A lookup with `find` adds no entry, so a failed request does not make the panel count as
    // observed.
    const auto requests = _requests.find(type.Id());
    if (requests == _requests.end()) throw OpenPanelServiceException("Panel not being observed: " + type.ToString());
    requests->second.OnNext();
}

}  // namespace homeroom
