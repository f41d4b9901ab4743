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
        _itemControllerFactory.Create(item, *_itemModelFactory.Create(school, _disposer), school, _disposer);
    }
    view.Divisor.SetSiblingIndex(1);
}

SchoolOverviewItemView& SchoolOverviewPanelInitializer::ItemOf(SchoolId id) const {
    if (!_items.contains(id)) throw ArgumentOutOfRangeException("SchoolItem not present");
    return *_items.at(id);
}

}  // namespace homeroom
