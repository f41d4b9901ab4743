/*
 * Holds the happiness gains of one bus stop for the day and applies them student by student.
 */
#pragma once

#include <map>
#include <optional>

#include "game/areas/ids/area_id.h"
#include "platform/base/guid.h"
#include "repositories/repository.h"

namespace homeroom {

class IDailyCycleModel;
class IStudentsRepository;
class IUpgradeableAreaModelPool;

/// Cheers up the students who come by bus. An upgrade counts from the next day.
class IBusAreaHappinessModel {
public:
    virtual ~IBusAreaHappinessModel() = default;
    virtual void ApplyHappinessToStudent(int busId, Guid studentId) = 0;
};

// Keyed by the stop's area; BusAreaInitializer creates the entry when it sets up the stop.
class IBusAreaHappinessModelRepository : public IManagedRepository<AreaId, IBusAreaHappinessModel> {};

struct BusAreaHappinessModelDeps {
    IDailyCycleModel& _dailyCycle;
    IUpgradeableAreaModelPool& _upgradeableAreas;
    IStudentsRepository& _students;
};

class BusAreaHappinessModel final : public IBusAreaHappinessModel, private BusAreaHappinessModelDeps {
public:
    using Deps = BusAreaHappinessModelDeps;
    BusAreaHappinessModel(Deps deps, AreaId id, IDisposer& disposer);

    void ApplyHappinessToStudent(int busId, Guid studentId) override;

private:
    AreaId _id;
    // By bus number. A stored 0 counts as calculated, so a bus without a gain isn't summed again
    // for each student.
    std::map<int, float> _busGains;
    // Empty until the first student of the day, which keeps "not calculated yet" apart from a gain
    // of 0.
    std::optional<float> _wholeRoomGain;
};

}  // namespace homeroom
