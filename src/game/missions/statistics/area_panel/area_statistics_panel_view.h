/*
 * Defines the views of the area statistics panel: a page with a title, overall progress and two
 * buttons, and a row for one item. The controller pushes values in and subscribes to the buttons;
 * the views hold no link to the game's models.
 */
#pragma once

#include "game/missions/statistics/cells/figures.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

/// One item's level as a share of its highest.
class AreaStatView final : public widgets::View {
public:
    static constexpr std::string_view File = "statistics/RoomProgress.qml";
    using View::View;

    // Must run before SetCurrentLevel, which divides by the maximum stored here.
    void Setup(std::string_view icon, std::string_view label, int max) {
        Set("picture", icon);
        _labelText.SetText(label);
        _max = static_cast<float>(max);
    }
    void SetCurrentLevel(int level) {
        // Level 2 of 5 gives 0.4; the cast keeps this from being an integer division.
        const float share = static_cast<float>(level) / _max;
        _valueText.SetText(ProgressText(share));
        _bar.SetValue(share);
    }

private:
    widgets::Text _labelText{*this, "labelText"};
    widgets::Text _valueText{*this, "valueText"};
    widgets::Bar _bar{*this, "bar"};
    float _max = 0;
};

class AreaStatisticsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "statistics/AreaStatisticsPanel.qml";
    using PanelView::PanelView;

    widgets::Item Content{*this, "items"};
    ReactiveButton Prev{*this, "previousButton"};
    ReactiveButton Next{*this, "nextButton"};

    void SetRoomText(std::string_view text) { _roomText.SetText(text); }
    void SetAreaProgress(float progress) {
        // The text is set on the bar itself, unlike in the item row, which has a separate text
        // widget.
        _progress.Set("text", ProgressText(progress));
        _progress.SetValue(progress);
    }

private:
    widgets::Text _roomText{*this, "pageTitle"};
    widgets::Bar _progress{*this, "areaProgress"};
};

}  // namespace homeroom
