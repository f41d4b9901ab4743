/*
 * Turns a strategy into calls on the panel stack, which itself closes the topmost panel when one
 * is to be replaced.
 */
#include "ui/panels/panel_open_strategy.h"

#include "ui/panels/panel_management_service.h"

namespace homeroom {

void OpenPanel(IPanelManagementService& panels, IPanelView& view, PanelOpenStrategy strategy) {
    // Closes the view too if it is already open, so it opens afresh instead of being skipped.
    if (strategy == PanelOpenStrategy::OpenAndCloseAllOthers) panels.CloseAllPanels();
    panels.OpenPanel(view, strategy == PanelOpenStrategy::ReplaceTopMostPanel);
}

}  // namespace homeroom
