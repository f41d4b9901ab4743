/*
 * Wraps the decoration sheet's QML file, with separate lists for floors and walls, and sets its
 * texts by property name.
 */
#pragma once

#include "game/areas/views/area_panel_view.h"

namespace homeroom {

class DecoratedAreaPanelView final : public AreaPanelView {
public:
    static constexpr std::string_view File = "areas/DecorationPanel.qml";
    using AreaPanelView::AreaPanelView;

    ReactiveButton OkButton{*this, "okButton"};
    widgets::ScrollView Floors{*this, "floors"};
    widgets::ScrollView Walls{*this, "walls"};

    void SetPanelTitle(std::string_view text) { Set("title", text); }
    void SetPanelDescription(std::string_view text) { Set("description", text); }
    // The two lists scroll independently, so both go back to the top when the sheet opens for
    // another area.
    void ResetScroll() {
        Floors.ScrollTo(0);
        Walls.ScrollTo(0);
    }
};

}  // namespace homeroom
