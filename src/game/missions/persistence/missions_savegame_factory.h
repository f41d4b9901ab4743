/*
 * Declares the factory for new savegame records, as an interface and an implementation that looks
 * ids up in the mission tables. A call builds a new record and changes nothing in the factory.
 */
#pragma once

#include "game/missions/persistence/mission_savegame.h"

namespace homeroom {

class MissionsData;

/// Makes the records of bundles and missions that have not been begun.
class IMissionsSavegameFactory {
public:
    virtual ~IMissionsSavegameFactory() = default;

    virtual MissionBundleSavegame CreateMissionBundleSavegame(int id) const = 0;
    virtual std::shared_ptr<MissionSavegame> CreateMissionSavegame(int id) const = 0;
};

struct MissionsSavegameFactoryDeps {
    // Held by reference, so the tables must outlive the factory.
    const MissionsData& _data;
};

class MissionsSavegameFactory final : public IMissionsSavegameFactory, private MissionsSavegameFactoryDeps {
public:
    using Deps = MissionsSavegameFactoryDeps;
    explicit MissionsSavegameFactory(Deps deps) : Deps(deps) {}

    MissionBundleSavegame CreateMissionBundleSavegame(int id) const override;
    std::shared_ptr<MissionSavegame> CreateMissionSavegame(int id) const override;
};

}  // namespace homeroom
