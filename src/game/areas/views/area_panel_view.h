#pragma once

#include "game/areas/descriptions/area_looks_config.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

/// A sheet about one area, in that area's colour.
class AreaPanelView : public PanelView {
public:
    using PanelView::PanelView;

    void SetLook(const AreaLook& look) {
        Set("tone", look.Tone);
        Set("icon", look.Icon);
    }
    /// For the camera, to centre something in what the sheet and the HUD leave free.
    float CalculateFocusAreaToCanvasPercentage() const { return float(GetNumber("freeShare")); }
};

}  // namespace homeroom
