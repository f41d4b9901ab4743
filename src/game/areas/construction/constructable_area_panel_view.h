/*
 * Gives the controller typed setters for the build panel, whose property and item names have to
 * match those in the QML file.
 */
#pragma once

#include "game/areas/views/area_panel_view.h"

namespace homeroom {

class ConstructableAreaPanelView final : public AreaPanelView {
public:
    static constexpr std::string_view File = "areas/BuildPanel.qml";
    using AreaPanelView::AreaPanelView;

    ReactiveButton BuildButton{*this, "startBuildButton"};

    void SetAreaText(std::string_view text) { Set("title", text); }
    void SetDescriptionText(std::string_view text) { Set("description", text); }
    void SetUpgradeText(std::string_view text) { Set("benefit", text); }
    void SetRequiredText(std::string_view text) { Set("requirements", text); }
    void SetAreaImagePreview(std::string_view sprite) { Set("preview", sprite); }
    // Set on the button item, unlike the other texts, which belong to the panel itself.
    void SetBuildButtonText(std::string_view text) { BuildButton.Set("price", text); }
};

}  // namespace homeroom
