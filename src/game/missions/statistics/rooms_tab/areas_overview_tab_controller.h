/*
 * Declares the controller of the rooms page, which keeps no state of its own: whatever one opening
 * needs lives in its closures and ends with the lifecycle passed in.
 */
#pragma once

#include "game/areas/ids/area_id.h"

namespace homeroom {

class IDispatcher;
class AreasOverviewTabView;
class IConstructableAreaModelRepository;
class IDisposer;
class IPanelTickerProvider;
class IQuorvelAreasModel;
class ISchoolAreasOverviewStatisticsModel;
class SchoolAreasOverviewStatView;
struct AreaLooksConfig;
struct SchoolAreasConfig;
template <class TView>
class IViewPool;

struct AreasOverviewTabControllerDeps {
    IDispatcher& _dispatcher;
    IViewPool<SchoolAreasOverviewStatView>& _viewPool;
    IPanelTickerProvider& _panelTickerProvider;
    ISchoolAreasOverviewStatisticsModel& _model;
    IQuorvelAreasModel& _areas;
    IConstructableAreaModelRepository& _constructions;
    const SchoolAreasConfig& _areasConfig;
    const AreaLooksConfig& _looks;
};

/// Lists the classrooms and the facilities with how far each has been upgraded, a few a frame.
class AreasOverviewTabController final : private AreasOverviewTabControllerDeps {
public:
    using Deps = AreasOverviewTabControllerDeps;
    explicit AreasOverviewTabController(Deps deps) : Deps(deps) {}

    // To be called once at each opening, since every call spawns a full set of rows.
    void InitializeTab(AreasOverviewTabView& view, IDisposer& whileVisible);

private:
    // False for every area that is not a bus stop, even while it is still to be built.
    bool IsUnbuiltBusStop(AreaId id) const;
};

}  // namespace homeroom
