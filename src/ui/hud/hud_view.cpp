/*
 * Translates a HUD state into flags for the QML layout and into a visibility and a sorting layer
 * for the separate elements.
 */
#include "ui/hud/hud_view.h"

#include "ui/hud/hud_model.h"

namespace homeroom {
namespace {

void Place(const widgets::Item& element, HudStateItem state) {
    using enum widgets::SortingLayers;
    element.SetVisible(state != HudStateItem::Hidden);
    // A hidden element keeps its former layer, and gets a new one when it is next shown.
    if (state != HudStateItem::Hidden)
        element.SetSortingLayer(state == HudStateItem::Overlay ? HudOverlay : HudUnderlay);
}

}  // namespace

void HudView::SetState(const HudState& state) {
    using enum HudStateItem;
    // One element above the panels is enough to raise the flag. The ad bubbles are not counted, as
    // they have a flag of their own.
    const bool topRowsAbove = state.Cash == Overlay || state.SuperCash == Overlay || state.Reputation == Overlay ||
                              state.Schedule == Overlay || state.RightHud == Overlay;
    Set("topRowsAbove", topRowsAbove);
    Set("adBubblesAbove", state.AdBubbles == Overlay);
    Set("scheduleAbove", state.Schedule == Overlay);
    Set("rightHudAbove", state.RightHud == Overlay);
    SettingsButton.SetVisible(state.Settings);
    SchoolOverviewSlot.SetVisible(state.SchoolOverview);
    Place(_adBubbles, state.AdBubbles);
    Place(_schedule, state.Schedule);
    Place(_rightHud, state.RightHud);
    Place(_reputation, state.Reputation);
    Place(SuperCashHudView, state.SuperCash);
    Place(CashHudView, state.Cash);
}

}  // namespace homeroom
