/*
 * Fills one scrolling list with the coverings an area offers, grouped in sections by type.
 * OnAreaChanged gathers and sorts them, and AddTile then places one per update. Another change of
 * area resets the lifecycle, which also stops a fill still under way.
 */
#include "game/areas/decoration_panel/decorations_tab_controller.h"

#include "core/events/dispatcher.h"
#include "core/views/view_pool.h"
#include "game/areas/decoration_panel/decoration_item_view.h"
#include "game/areas/decorations/decorations_config.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

void UpgradeableAreaDecorationsTabController::OnAreaChanged(AreaId area) {
    Reset();
    // Otherwise an area that begins with the type the last one ended on would put its tiles in a
    // section already released.
    _sectionType.reset();
    _list->ScrollTo(0);

    std::vector<const DecorationDto*> offered;
    for (const DecorationDto& decoration : _config.DecorationMappings) {
        if (decoration.IsOfferedIn(area)) offered.push_back(&decoration);
    }
    // AddTile opens a section at each change of type, so coverings of one type must stand
    // together.
    std::ranges::stable_sort(offered, {}, &DecorationDto::DecorationType);
    // One tile a frame: all at once, they would hold up the opening of the panel, whichever tab it shows.
    _dispatcher.EveryUpdate()
        .Take(static_cast<int>(offered.size()))
        .Subscribe([this, area, offered, next = size_t{0}]() mutable { AddTile(area, *offered[next++]); })
        .AddTo(_areaLifecycle);
}

void UpgradeableAreaDecorationsTabController::AddTile(AreaId area, const DecorationDto& decoration) {
    // The exchange yields the previous type, empty for the first tile: Floor, Floor, Wall opens
    // sections at the first and third tiles.
    if (std::exchange(_sectionType, decoration.DecorationType) != decoration.DecorationType) {
        _section = &_sectionPool.Spawn(_areaLifecycle, *_list);
        _section->SetTitle(_localizationService.GetTranslation(ToString(decoration.DecorationType)));
    }
    _itemFactory.Create(_itemPool.Spawn(_areaLifecycle, *_section), SCFlow::Enabled, decoration, area, _areaLifecycle);
}

}  // namespace homeroom
