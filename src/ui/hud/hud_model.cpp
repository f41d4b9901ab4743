/*
 * Works out the HUD's layering again when the number of open panels or the shop's unlock state
 * changes, and publishes the result. The panel on top of the stack picks a preset, and a locked
 * shop then overrides the gem counter.
 */
#include "ui/hud/hud_model.h"

#include "game/shop/shop/shop_unlock_model.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

class AdBoostPanelView;
class ConfirmationView;
class DailyRewardsPanelView;
class RewardOverlayPanelView;
class SchoolOverviewPanelView;
class SchoolStatisticsPanelView;
class SettingsPanelView;
class ShopPanelView;
class TeachersRoomPanelView;

namespace {

using enum HudStateItem;

constexpr HudState AllOverlay;
constexpr HudState AllUnderlay{Underlay, Underlay, Underlay, Underlay, Underlay, Underlay};
// Fields left out keep their defaults, so Cash, Reputation and SuperCash stay above the panels.
constexpr HudState RightHudUnderlay{.Schedule = Hidden, .AdBubbles = Underlay, .RightHud = Underlay, .Settings = false};

template <class... Views>
bool IsAnyOf(PanelType type) {
    return (type.Is<Views>() || ...);
}

/// Nothing for a panel that leaves the HUD as it finds it.
std::optional<HudState> StateUnder(PanelType panel) {
    if (IsAnyOf<SettingsPanelView, AdBoostPanelView, DailyRewardsPanelView>(panel)) return AllUnderlay;
    if (IsAnyOf<SchoolStatisticsPanelView, TeachersRoomPanelView, SchoolOverviewPanelView, ShopPanelView>(panel)) {
        return RightHudUnderlay;
    }
    if (IsAnyOf<RewardOverlayPanelView, ConfirmationView>(panel)) return std::nullopt;
    return AllOverlay;
}

}  // namespace

void HudModel::Initialize() {
    const auto stackChanges = _panelManagementService.OpenPanelViews().ObserveCountChanged();
    stackChanges.AsUnit()
        .Merge(_shopUnlockModel.IsUnlocked().AsUnit())
        .Subscribe([this] { Rebuild(); })
        .AddTo(_disposer);
}

void HudModel::Rebuild() {
    const auto& panels = _panelManagementService.OpenPanelViews();
    // The count is checked first, so Peek runs only with a panel on the stack.
    auto state = panels.Count() == 0 ? AllOverlay : StateUnder(panels.Peek()->Type());
    // Publishing nothing leaves the last state in force: a confirmation opened over the settings
    // keeps AllUnderlay.
    if (!state) return;
    // Applied after the preset, so no choice of panel can bring the counter back while the shop is
    // locked.
    if (!_shopUnlockModel.IsUnlocked().Value()) state->SuperCash = Hidden;
    _hudState.OnNext(*state);
}

}  // namespace homeroom
