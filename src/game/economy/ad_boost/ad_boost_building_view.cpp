/*
 * Shows the state of the advert boost on the building and its sign. SetBuilding has to come first,
 * because the other methods act on the node it stores.
 */
#include "game/economy/ad_boost/ad_boost_building_view.h"

#include "platform/scene/model.h"
#include "ui/style/colors.h"

namespace homeroom {
namespace {

constexpr Vector3 SignOffset{0, 5.4F, 0};
constexpr float ActiveGlow = 0.1F;

}  // namespace

void AdBoostBuildingView::SetBuilding(const scene::Node& building) {
    _building = building;
    Follow(building.Position() + SignOffset);
}

void AdBoostBuildingView::SetUnlocked(bool unlocked) {
    SetVisible(unlocked);
    _building.SetOpacity(unlocked ? 1 : LVTColors::LockedBuildingAlpha);
    // Cleared on both paths, so that a repeated unlock does not stack a second box.
    _building.ClearTapBoxes();
    if (unlocked) _building.AddTapBox(_building.Model()->Bounds);
}

void AdBoostBuildingView::SetActive(bool active) {
    Set("active", active);
    _building.SetGlow(active ? ActiveGlow : 0);
}

}  // namespace homeroom
