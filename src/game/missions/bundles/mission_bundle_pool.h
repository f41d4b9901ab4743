#pragma once

#include "game/missions/bundles/mission_bundle_model.h"

namespace homeroom {

class IProgressMissionPersistence;

class IMissionBundlePool {
public:
    using Bundles = std::vector<std::shared_ptr<IMissionBundleModel>>;

    virtual ~IMissionBundlePool() = default;

    /// Empty until the pool has been initialised.
    virtual const Bundles& MissionBundleModels() const = 0;
    /// Throws `ArgumentOutOfRangeException`.
    IMissionBundleModel& GetMissionBundleById(int id) const;
    rx::Observable<bool> AnyMissionClaimable() const;
};

struct MissionBundlePoolDeps {
    IProgressMissionPersistence& _persistence;
    const MissionsData& _data;
    IMissionsSavegameFactory& _savegameFactory;
    di::Factory<MissionBundleModel, MissionBundlePersistence&> _bundleFactory;
};

/// Runs every bundle of the tables. The record of a bundle that they lack stays in the savegame, untouched.
class MissionBundlePool final : public IMissionBundlePool, public IInitializable, private MissionBundlePoolDeps {
public:
    using Deps = MissionBundlePoolDeps;
    explicit MissionBundlePool(Deps deps) : Deps(deps) {}

    void Initialize() override;
    const Bundles& MissionBundleModels() const override { return _bundles; }

private:
    Bundles _bundles;
};

}  // namespace homeroom
