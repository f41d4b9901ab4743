#pragma once

#include <map>

#include "game/areas/ids/area_id.h"
#include "platform/base/guid.h"
#include "platform/di/deps.h"

namespace homeroom {

class IStudentsRepository;
class StudentStatDeliveryModel;

/// Gives one student one tick of an area at once: a meal, or a visit to the WC.
class IInstantTickStatsAreaModel {
public:
    virtual ~IInstantTickStatsAreaModel() = default;
    virtual void ApplyAreaStatsToStudent(Guid studentId, AreaId areaId) = 0;
};

struct InstantTickStatsAreaModelDeps {
    IDisposer& _disposer;
    IStudentsRepository& _students;
    di::Factory<StudentStatDeliveryModel, AreaId, IDisposer&> _deliveryFactory;
};

class InstantTickStatsAreaModel final : public IInstantTickStatsAreaModel, private InstantTickStatsAreaModelDeps {
public:
    using Deps = InstantTickStatsAreaModelDeps;
    explicit InstantTickStatsAreaModel(Deps deps) : Deps(deps) {}

    void ApplyAreaStatsToStudent(Guid studentId, AreaId areaId) override;

private:
    std::map<AreaId, std::shared_ptr<StudentStatDeliveryModel>> _deliveries;
};

}  // namespace homeroom
