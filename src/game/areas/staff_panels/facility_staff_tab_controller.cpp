#include "game/areas/staff_panels/facility_staff_tab_controller.h"

#include "core/views/view_pool.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/staff_panels/facility_staff_card_view.h"

namespace homeroom {

void UpgradeableAreaFacilityStaffTabController::Initialized(const widgets::Item& janitorsList,
                                                            const widgets::Item& cooksList) {
    for (const Guid id : _facilitiesConfig.JanitorsIds()) {
        const StaffJanitorCardView& card = AddCard(id, janitorsList);
        if (!_firstJanitor) _firstJanitor = &card;
    }
    for (const Guid id : _facilitiesConfig.CooksIds()) {
        AddCard(id, cooksList);
    }
}

const ReactiveButton& UpgradeableAreaFacilityStaffTabController::GetJanitorArrowPositionProvider() const {
    if (!_firstJanitor) throw InvalidOperationException("Tutorial Janitor not set");
    return _firstJanitor->ActionButton;
}

StaffJanitorCardView& UpgradeableAreaFacilityStaffTabController::AddCard(Guid id, const widgets::Item& list) {
    auto& card = _cardPool.Spawn(_disposer, list);
    _cardFactory.Create(card, *_modelFactory.Create(id, _disposer), _disposer);
    return card;
}

}  // namespace homeroom
