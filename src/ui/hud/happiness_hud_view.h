/*
 * Exposes the gauge and its button for a controller to bind directly, and keeps the text and the
 * tooltip behind methods.
 */
#pragma once

#include "game/missions/statistics/cells/stat_cell_views.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class HappinessHudView final : public widgets::View {
public:
    static constexpr std::string_view File = "hud/HappinessGauge.qml";
    explicit HappinessHudView(widgets::Instance instance);

    StatCellValueProgressView Progress{*this, "gauge"};
    ReactiveButton TooltipButton{*this, "happinessButton"};

    /// `bonus` is a fraction.
    void SetBonusText(float bonus);
    // Still true while the closing animation runs, because the item is hidden only at its end.
    bool IsTooltipShown() const { return _tooltip.IsShown(); }
    void ShowTooltip();
    void HideTooltip();

private:
    widgets::Text _happinessText{*this, "happinessText"};
    widgets::Item _tooltip{*this, "tooltip"};
    rx::SerialDisposable _tooltipTween;
};

}  // namespace homeroom
