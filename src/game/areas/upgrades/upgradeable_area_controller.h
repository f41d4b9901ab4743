/*
 * Declares the link between area models and their views in the school. The constructor subscribes
 * to the pool, and Connect then does the work for one area at a time, so there is no method for
 * others to call.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "repositories/disposer_repository.h"

namespace homeroom {

class IMVPLogger;
class IUpgradeableAreaItemModel;
class IUpgradeableAreaModel;
class IUpgradeableAreaModelPool;
class IUpgradeableAreaSelectionModel;
class SchoolAreasView;
class UpgradeableItemView;
class VisualProgressionController;

struct UpgradeableAreaControllerDeps {
    // Holds the subscription to the pool, whereas _areaScopes supplies a separate scope for what
    // belongs to a single area.
    IDisposer& _disposer;
    IDisposerRepository<AreaId>& _areaScopes;
    IUpgradeableAreaModelPool& _pool;
    IUpgradeableAreaSelectionModel& _selection;
    SchoolAreasView& _views;
    IMVPLogger& _logger;
    // Takes the item's view, its model and the area's scope, in that order, for each controller it
    // creates.
    di::Factory<VisualProgressionController, UpgradeableItemView&, const IUpgradeableAreaItemModel&, IDisposer&>
        _itemControllerFactory;
};

/// Ties each area to its view as it is built: its items appear, and a tap selects it.
class UpgradeableAreaController : private UpgradeableAreaControllerDeps {
public:
    using Deps = UpgradeableAreaControllerDeps;
    explicit UpgradeableAreaController(Deps deps);

private:
    void Connect(IUpgradeableAreaModel& area);
};

}  // namespace homeroom
