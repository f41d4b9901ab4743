#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/decoration_panel/decoration_item_controller.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class DecoratedAreaPanelView;
class IDecoratedAreaPanelTrigger;
class IGameCameraController;
struct AreaLooksConfig;
struct DecoratedAreaDescription;
struct DecoratedAreaPanelDto;
struct DecorationsConfig;
struct SchoolAreasConfig;
template <class TView>
class IViewPool;

struct DecoratedAreaPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<DecoratedAreaPanelView>& _panel;
    IDecoratedAreaPanelTrigger& _trigger;
    const SchoolAreasConfig& _areasConfig;
    const AreaLooksConfig& _looks;
    const DecorationsConfig& _config;
    SchoolAreasView& _schoolAreasView;
    IGameCameraController& _camera;
    IViewPool<DecorationItemView>& _itemPool;
    DecorationItemController::Factory _itemFactory;
};

/// Lets the player pick the floor and walls of a room that has just been built.
class DecoratedAreaPanelController final : public IInitializable, private DecoratedAreaPanelControllerDeps {
public:
    using Deps = DecoratedAreaPanelControllerDeps;
    explicit DecoratedAreaPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Show(const DecoratedAreaPanelDto& request);
    void ListCoverings(const DecoratedAreaPanelDto& request, const DecoratedAreaDescription& defaults);

    /// Lasts until the next opening, and so does a preview.
    CustomLifecycle _openingLifecycle{_disposer};
};

}  // namespace homeroom
