#pragma once

namespace homeroom {

class IPanelManagementService;
class IPanelView;

/// What opening a panel does to those that are open.
enum class PanelOpenStrategy { ReplaceTopMostPanel, OpenOnTop, OpenAndCloseAllOthers };

void OpenPanel(IPanelManagementService& panels, IPanelView& view, PanelOpenStrategy strategy);

}  // namespace homeroom
