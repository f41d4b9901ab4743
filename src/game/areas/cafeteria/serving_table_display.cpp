/*
 * Puts a cook-speed display at each cook anchor of the cafeteria and keeps its scale, visibility
 * and text up to date through subscriptions. An anchor's place in the layout's list serves as the
 * index of its serving point, so both must be in the same order.
 */
#include "game/areas/cafeteria/serving_table_display.h"

#include "core/events/dispatcher.h"
#include "core/formatting/time_formatter.h"
#include "core/views/view_factory.h"
#include "game/areas/cafeteria/serving_table_model.h"
#include "game/areas/level/level_layout.h"
#include "game/areas/startup/areas_model.h"
#include "ui/camera/game_camera_view.h"

namespace homeroom {
namespace {

/// The zoom at which a display has its own size. It grows and shrinks with the counter, so neighbours never overlap.
constexpr float UnscaledZoom = 14;

}  // namespace

void CafeteriaServingTableDisplayController::Initialize() {
    const AreaLayout& cafeteria = _layout.Area(_areas.CafeteriaId());
    for (int index = 0; const Vector3 anchor : cafeteria.CookDisplayAnchors) {
        // Anchors are offsets from the area's position. There may be no more of them than
        // configured cooks, because the serving table looks the index up with at(), which throws
        // past the end.
        AddDisplay(index++, cafeteria.Position + anchor);
    }
}

void CafeteriaServingTableDisplayController::AddDisplay(int pointIndex, Vector3 position) {
    CookSpeedDisplayView& view = _viewFactory.Instantiate(_disposer);
    view.Follow(position);
    // A zoom of 7 gives a scale of 14 / 7 = 2, a zoom of 28 gives 0.5. This and the next two
    // subscriptions hold the view by reference, so they are tied to the view's lifetime.
    _dispatcher.EveryLateUpdate()
        .Select([this] { return _camera.CameraOrthographicSize(); })
        .DistinctUntilChanged()
        .Subscribe([&view](float zoom) { view.SetScale(UnscaledZoom / zoom); })
        .AddTo(view.Lifetime());
    _servingTable.GetUnlockedState(pointIndex)
        .Subscribe([&view](bool isOpen) { view.SetVisible(isOpen); })
        .AddTo(view.Lifetime());
    _servingTable.GetInteractionTimeSeconds(pointIndex)
        .Subscribe([&view](double seconds) { view.Duration.SetText(TimeFormatter::ConvertTimeToString(seconds)); })
        .AddTo(view.Lifetime());
}

}  // namespace homeroom
