#pragma once

#include "game/areas/ids/area_id.h"
#include "repositories/disposer_repository.h"

namespace homeroom {

class IAreaAttendanceModel;
class IAreaAttendanceModelPool;
class SchoolAreasView;

struct AreaAttendanceControllerDeps {
    IDisposer& _disposer;
    IDisposerRepository<AreaId>& _areaScopes;
    IAreaAttendanceModelPool& _pool;
    SchoolAreasView& _views;
};

/// Keeps each area's attendance on its view as a line for the debugger.
class AreaAttendanceController : private AreaAttendanceControllerDeps {
public:
    using Deps = AreaAttendanceControllerDeps;
    explicit AreaAttendanceController(Deps deps);

private:
    void Describe(const IAreaAttendanceModel& attendance);
};

}  // namespace homeroom
