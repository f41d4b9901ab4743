#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"

namespace homeroom {

class IRandomRangeProvider;
class IStaffPersistence;
class StaffCardView;
struct SchoolAreasConfig;
struct StaffConfig;

struct StaffCardControllerDeps {
    const SchoolAreasConfig& _areasConfig;
    const StaffConfig& _staffConfig;
    IRandomRangeProvider& _random;
};

/// Fills a card once; it does not follow later changes. The subject of `area`, if there is one, is emphasised.
class StaffCardController final {
public:
    using Deps = StaffCardControllerDeps;
    using Factory = di::Factory<StaffCardController, StaffCardView&, const IStaffPersistence&, AreaId, IDisposer&>;
    StaffCardController(Deps deps, StaffCardView& view, const IStaffPersistence& teacher, AreaId area,
                        IDisposer& disposer);
};

}  // namespace homeroom
