/*
 * Opens the decoration sheet for an area whenever the trigger sends a request. Show ends what the
 * previous opening left behind, fills in the look and the texts, and lets ListCoverings spawn a
 * tile with its own item controller for each covering on offer. Button handler, tiles and item
 * controllers hang on _openingLifecycle, while the subscription to the trigger hangs on the
 * controller's disposer.
 */
#include "game/areas/decoration_panel/decorated_area_panel_controller.h"

#include "core/views/view_pool.h"
#include "game/areas/decoration_panel/decorated_area_panel_view.h"
#include "game/areas/decoration_panel/decoration_item_view.h"
#include "game/areas/decorations/decorated_area_panel_trigger.h"
#include "game/areas/decorations/decorations_config.h"
#include "game/areas/views/school_areas_view.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

constexpr float OverviewSeconds = 0.5F;

}  // namespace

void DecoratedAreaPanelController::Initialize() {
    _trigger.OpenDecoratedAreaPanel()
        .Subscribe([this](const DecoratedAreaPanelDto& request) { Show(request); })
        .AddTo(_disposer);
}

void DecoratedAreaPanelController::Show(const DecoratedAreaPanelDto& request) {
    // Comes before any binding, so that the OK button does not gather a handler per opening and
    // the last area's tiles are gone before new ones spawn.
    _openingLifecycle.Reset();
    _panel.Open();
    auto& view = _panel.View();
    const AreaDescription& area = _areasConfig.AreaDescriptionById(request.AreaId);
    view.SetLook(_looks.LookOf(area));
    view.SetPanelTitle(area.Name() + ' ' + area.SubName());
    view.SetPanelDescription(LocalizationKeys::ChooseWallsAndFloors(area.SubName()));
    view.OkButton.OnClickAsObservable().Subscribe([this] { _panel.Close(); }).AddTo(_openingLifecycle);
    view.ResetScroll();
    // An area that cannot be decorated still gets its titles and OK button, but no tiles and no
    // camera move.
    if (!area.DecoratedDescription) return;

    ListCoverings(request, *area.DecoratedDescription);
    _camera.FocusOn(_schoolAreasView.GetAreaView(request.AreaId).OverviewPosition(),
                    view.CalculateFocusAreaToCanvasPercentage(), CameraZoomLevel::Overview, OverviewSeconds);
}

void DecoratedAreaPanelController::ListCoverings(const DecoratedAreaPanelDto& request,
                                                 const DecoratedAreaDescription& defaults) {
    const auto isDefault = [&](const DecorationDto* decoration) {
        return defaults.IsDefaultDecoration(decoration->Id);
    };
    std::vector<const DecorationDto*> offered;
    for (const DecorationDto& decoration : _config.DecorationMappings) {
        // Under WithoutPurchases a covering that costs 500 is left out, unless it is one of the
        // area's defaults; one that costs 0 stays.
        const bool isHidden = request.WithoutPurchases && decoration.Cost != 0 && !isDefault(&decoration);
        if (decoration.IsOfferedIn(request.AreaId) && !isHidden) offered.push_back(&decoration);
    }
    // Defaults move to the front and the rest keep the config's order: A, B, C, D with C a default
    // becomes C, A, B, D.
    std::ranges::stable_partition(offered, isDefault);

    const auto& view = _panel.View();
    for (const DecorationDto* decoration : offered) {
        const auto& list = decoration->DecorationType == DecorationType::Floor ? view.Floors : view.Walls;
        _itemFactory.Create(_itemPool.Spawn(_openingLifecycle, list), SCFlow::Disabled, *decoration, request.AreaId,
                            _openingLifecycle);
    }
}

}  // namespace homeroom
