/*
 * Declares a QML view with a single text and the controller that creates and feeds such views. The
 * controller inherits its dependencies privately as a struct of references, so what they refer to
 * must outlive it.
 */
#pragma once

#include "platform/di/scope.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/view.h"

namespace homeroom {

class IDispatcher;
class IGameCameraInformationProvider;
class IQuorvelAreasModel;
class ServingTableModel;
template <class TView>
class IViewFactory;
struct LevelLayout;

class CookSpeedDisplayView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/CookSpeedDisplay.qml";
    using View::View;

    // Empty until the controller's subscription to the interaction time writes the first value.
    widgets::Text Duration{*this, ""};
};

struct CafeteriaServingTableDisplayControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IGameCameraInformationProvider& _camera;
    IQuorvelAreasModel& _areas;
    const LevelLayout& _layout;
    ServingTableModel& _servingTable;
    IViewFactory<CookSpeedDisplayView>& _viewFactory;
};

/// Shows over each open serving point how long its cook takes.
class CafeteriaServingTableDisplayController final : public IInitializable,
                                                     private CafeteriaServingTableDisplayControllerDeps {
public:
    using Deps = CafeteriaServingTableDisplayControllerDeps;
    explicit CafeteriaServingTableDisplayController(Deps deps) : Deps(deps) {}
    void Initialize() override;

private:
    // The index selects the serving point to follow; the position already includes that of the
    // area.
    void AddDisplay(int pointIndex, Vector3 position);
};

}  // namespace homeroom
