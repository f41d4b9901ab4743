#pragma once

#include <vector>

#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IFacilityStaffPersistence;
class IFacilityStaffPersistenceRepository;
struct FacilitiesConfig;

struct ServingTableModelDeps {
    IDisposer& _disposer;
    const FacilitiesConfig& _config;
    IFacilityStaffPersistenceRepository& _facilityStaff;
};

/// The serving points, one for each cook of the configuration. The first is always open, the others once their cook
/// is hired.
class ServingTableModel final : public IInitializable, private ServingTableModelDeps {
public:
    using Deps = ServingTableModelDeps;
    explicit ServingTableModel(Deps deps);
    void Initialize() override;

    rx::ReadOnlyProperty<bool> GetUnlockedState(int pointIndex) const { return _points.at(pointIndex).IsUnlocked; }
    rx::ReadOnlyProperty<double> GetInteractionTimeSeconds(int pointIndex) const {
        return _points.at(pointIndex).Seconds;
    }

private:
    struct Point {
        rx::Property<bool> IsUnlocked;
        rx::Property<double> Seconds;
    };

    void OnHired(const IFacilityStaffPersistence& member);

    std::vector<Point> _points;
};

}  // namespace homeroom
