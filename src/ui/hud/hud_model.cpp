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

/// What a dialog leaves of the HUD: the same elements, all beneath its dim.
HudState Beneath(HudState state) {
    for (auto* item :
         {&state.Cash, &state.Reputation, &state.Schedule, &state.SuperCash, &state.AdBubbles, &state.RightHud}) {
        if (*item == Overlay) *item = Underlay;
    }
    return state;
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
    const IPanelView* top = panels.Count() == 0 ? nullptr : panels.Peek();
    auto state = top ? StateUnder(top->Type()) : AllOverlay;
    // Nothing but a dialog is drawn above its dim; one that leaves the HUD as it finds it still puts it beneath.
    if (top && top->IsDialog()) state = Beneath(state.value_or(_last));
    if (!state) return;
    if (!_shopUnlockModel.IsUnlocked().Value()) state->SuperCash = Hidden;
    _last = *state;
    _hudState.OnNext(*state);
}

}  // namespace homeroom
