#include "game/areas/decoration_panel/decorations_tab_controller.h"

#include "core/views/view_pool.h"
#include "game/areas/decoration_panel/decoration_item_view.h"
#include "game/areas/decorations/decorations_config.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

void UpgradeableAreaDecorationsTabController::OnAreaChanged(AreaId area) {
    Reset();
    for (const DecorationType type : enums::Values<DecorationType>())
        AddSection(area, type);
    _list->ScrollTo(0);
}

void UpgradeableAreaDecorationsTabController::AddSection(AreaId area, DecorationType type) {
    const auto belongs = [=](const DecorationDto& decoration) {
        return decoration.DecorationType == type && decoration.IsOfferedIn(area);
    };
    if (std::ranges::none_of(_config.DecorationMappings, belongs)) return;

    auto& section = _sectionPool.Spawn(_areaLifecycle, *_list);
    section.SetTitle(_localizationService.GetTranslation(ToString(type)));
    for (const DecorationDto& decoration : _config.DecorationMappings) {
        if (!belongs(decoration)) continue;
        _itemFactory.Create(_itemPool.Spawn(_areaLifecycle, section), SCFlow::Enabled, decoration, area,
                            _areaLifecycle);
    }
}

}  // namespace homeroom
