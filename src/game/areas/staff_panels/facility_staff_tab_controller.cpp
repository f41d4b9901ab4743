/*
 * Fills the janitors' and the cooks' list with staff cards, each on its first showing. Initialized
 * supplies the parent items, Show picks the list, and Make spreads the creation of its cards over
 * frames. Each card gets a pooled view, a model and a controller that share the tab's disposer.
 */
#include "game/areas/staff_panels/facility_staff_tab_controller.h"

#include "core/events/frame_spread.h"
#include "core/views/view_pool.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/staff_panels/facility_staff_card_view.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_view.h"

namespace homeroom {
namespace {

constexpr int CardsAFrame = 2;

}  // namespace

void UpgradeableAreaFacilityStaffTabController::Initialized(const widgets::Item& janitorsList,
                                                            const widgets::Item& cooksList) {
    _janitors.Parent = &janitorsList;
    _cooks.Parent = &cooksList;
}

void UpgradeableAreaFacilityStaffTabController::Show(AreaStaffKind kind) {
    if (kind == AreaStaffKind::Janitors) Make(_janitors, _facilitiesConfig.JanitorsIds());
    if (kind == AreaStaffKind::Cooks) Make(_cooks, _facilitiesConfig.CooksIds());
}

void UpgradeableAreaFacilityStaffTabController::Make(List& list, const std::vector<Guid>& ids) {
    // Without a parent the list is not marked as made, so a later Show can still fill it.
    if (list.Made || !list.Parent) return;
    // Set before any card exists, because the cards arrive over several frames and another Show in
    // between would add them twice.
    list.Made = true;
    const bool janitors = &list == &_janitors;
    // The ids are copied, since the callback can run after this call has returned.
    const auto addCard = [this, ids, &parent = *list.Parent, janitors](int index) {
        const StaffJanitorCardView& card = AddCard(ids[index], parent);
        if (index == 0 && janitors) _firstJanitor = &card;
    };
    SpreadOverFrames(_dispatcher, static_cast<int>(ids.size()), CardsAFrame, addCard, _disposer);
}

const ReactiveButton& UpgradeableAreaFacilityStaffTabController::GetJanitorArrowPositionProvider() const {
    // The first card may arrive after Show has returned, so callers must wait until it exists.
    if (!_firstJanitor) throw InvalidOperationException("The janitors' list has not been shown yet");
    return _firstJanitor->ActionButton;
}

StaffJanitorCardView& UpgradeableAreaFacilityStaffTabController::AddCard(Guid id, const widgets::Item& list) {
    auto& card = _cardPool.Spawn(_disposer, list);
    _cardFactory.Create(card, *_modelFactory.Create(id, _disposer), _disposer);
    return card;
}

}  // namespace homeroom
