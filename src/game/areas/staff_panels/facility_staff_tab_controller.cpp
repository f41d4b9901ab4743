#include "game/areas/staff_panels/facility_staff_tab_controller.h"

#include "core/events/frame_spread.h"
#include "core/views/view_pool.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/staff_panels/facility_staff_card_view.h"

namespace homeroom {
namespace {

constexpr int CardsAFrame = 2;

}  // namespace

void UpgradeableAreaFacilityStaffTabController::Initialized(const widgets::Item& janitorsList,
                                                            const widgets::Item& cooksList) {
    std::vector<std::pair<Guid, widgets::Item>> cards;
    for (const Guid id : _facilitiesConfig.JanitorsIds()) {
        cards.emplace_back(id, janitorsList);
    }
    for (const Guid id : _facilitiesConfig.CooksIds()) {
        cards.emplace_back(id, cooksList);
    }
    const int janitors = static_cast<int>(_facilitiesConfig.JanitorsIds().size());
    const int count = static_cast<int>(cards.size());
    const auto addCard = [this, cards = std::move(cards), janitors](int index) {
        const StaffJanitorCardView& card = AddCard(cards[index].first, cards[index].second);
        if (index == 0 && janitors > 0) _firstJanitor = &card;
    };
    SpreadOverFrames(_dispatcher, count, CardsAFrame, addCard, _disposer);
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
