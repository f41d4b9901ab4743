/*
 * Fills the school overview with one card per configured school and keeps the divisor between them
 * up to date. Once the panel's view is initialised, each school gets a view, a model and a
 * controller, in the order of the config. The views are remembered by school id so that tutorials
 * can find their buttons, and the unlock flags are kept in the same order for the divisor.
 */
#include "game/school_day/overview/school_overview_panel_initializer.h"

#include <algorithm>
#include <ranges>

#include "core/views/view_factory.h"
#include "game/school_day/overview/school_overview_item_controller.h"
#include "game/school_day/overview/school_overview_item_model.h"
#include "game/school_day/overview/school_overview_panel_view.h"
#include "game/school_day/schools/school_config.h"

namespace homeroom {

void SchoolOverviewPanelInitializer::Initialize() {
    _panel.ViewInitialized().Subscribe([this](SchoolOverviewPanelView& view) { Fill(view); }).AddTo(_disposer);
}

SchoolOverviewArrowTarget SchoolOverviewPanelInitializer::GetSwitchTutorialArrowProviderBySchoolId(SchoolId id) const {
    // The anchor and the clicks come from the same card, so the arrow points at the button whose
    // click is awaited.
    const auto& item = ItemOf(id);
    return {item.SwitchArrowPositionProvider, item.GoToSchoolButton.OnClickAsObservable()};
}

SchoolOverviewArrowTarget SchoolOverviewPanelInitializer::GetPrestigeTutorialArrowProviderBySchoolId(
    SchoolId id) const {
    const auto& item = ItemOf(id);
    return {item.PrestigeArrowPositionProvider, item.PrestigeButton.OnClickAsObservable()};
}

void SchoolOverviewPanelInitializer::Fill(SchoolOverviewPanelView& view) {
    for (const SchoolConfig& school : _schools.Schools) {
        auto& item = _itemViewFactory.Instantiate(_disposer, view.SchoolContainer);
        _items[school.SchoolId] = &item;
        auto& model = *_itemModelFactory.Create(school, _disposer);
        _unlocked.push_back(model.IsUnlocked());
        _itemControllerFactory.Create(item, model, school, _disposer);
    }
    // Subscribes only once the list is complete, because `PlaceDivisor` looks at all the flags and
    // not just the one that changed.
    for (const auto& unlocked : _unlocked) {
        unlocked.Changes().Subscribe([this, &view](bool) { PlaceDivisor(view); }).AddTo(_disposer);
    }
    PlaceDivisor(view);
}

void SchoolOverviewPanelInitializer::PlaceDivisor(SchoolOverviewPanelView& view) const {
    // The first school is left out, as its own state says nothing about the others. Flags of true,
    // false, false give false here; true, false, true give true.
    const bool isAnyOtherUnlocked = std::ranges::any_of(
        _unlocked | std::views::drop(1), [](const rx::ReadOnlyProperty<bool>& unlocked) { return unlocked.Value(); });
    // Its words must hold wherever the player is: once another school is open, the player may be at it, and the
    // schools after the first are neither all to discover nor all the others.
    if (isAnyOtherUnlocked) {
        view.Divisor.SetText("");
    } else {
        view.Divisor.SetTerm("MoreSchools");
    }
    // With a single school there is nothing to part, so the divisor is hidden.
    view.Divisor.SetVisible(_unlocked.size() > 1);
    // Sibling indices count from 0, so 1 is the place right after the first card.
    view.Divisor.SetSiblingIndex(1);
}

SchoolOverviewItemView& SchoolOverviewPanelInitializer::ItemOf(SchoolId id) const {
    // Catches an id without a configured school as well as a call made before `Fill` has run.
    if (!_items.contains(id)) throw ArgumentOutOfRangeException("SchoolItem not present");
    return *_items.at(id);
}

}  // namespace homeroom
