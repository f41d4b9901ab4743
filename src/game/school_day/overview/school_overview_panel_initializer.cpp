#include "game/school_day/overview/school_overview_panel_initializer.h"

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
    for (const auto& unlocked : _unlocked) {
        unlocked.Changes().Subscribe([this, &view](bool) { PlaceDivisor(view); }).AddTo(_disposer);
    }
    PlaceDivisor(view);
}

void SchoolOverviewPanelInitializer::PlaceDivisor(SchoolOverviewPanelView& view) const {
    size_t after = 1;
    for (size_t school = 0; school < _unlocked.size(); ++school) {
        if (_unlocked[school].Value()) after = school + 1;
    }
    view.Divisor.SetVisible(after < _unlocked.size());
    view.Divisor.SetSiblingIndex(int(after));
}

SchoolOverviewItemView& SchoolOverviewPanelInitializer::ItemOf(SchoolId id) const {
    if (!_items.contains(id)) throw ArgumentOutOfRangeException("SchoolItem not present");
    return *_items.at(id);
}

}  // namespace homeroom
