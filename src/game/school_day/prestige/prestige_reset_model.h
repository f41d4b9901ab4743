#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IConstructableAreaPersistenceRepository;
class IDecoratedAreaPersistenceRepository;
class IFacilityStaffPersistenceRepository;
class IIdleSavegamePersistence;
class IProgressModel;
class IStaffPersistenceRepository;
class IUpgradeableAreasPersistence;

struct PrestigeResetModelDeps {
    IDisposer& _disposer;
    IProgressModel& _progressModel;
    IUpgradeableAreasPersistence& _upgradeableAreas;
    IConstructableAreaPersistenceRepository& _constructableAreas;
    IDecoratedAreaPersistenceRepository& _decoratedAreas;
    IFacilityStaffPersistenceRepository& _facilityStaff;
    IStaffPersistenceRepository& _teachers;
    IIdleSavegamePersistence& _idlePersistence;
};

/// Clears the school's rooms, staff and idle cash when it prestiges. Cash, reputation and all that is premium stay.
class PrestigeResetModel final : public IInitializable, private PrestigeResetModelDeps {
public:
    using Deps = PrestigeResetModelDeps;
    explicit PrestigeResetModel(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void ResetSchool();
};

}  // namespace homeroom
