/*
 * Matches the bundles of the tables with those of the savegame: missing records are created first,
 * then a model is built for each bundle that both sides know. The lookups work on the resulting
 * list.
 */
#include "game/missions/bundles/mission_bundle_pool.h"

#include "game/missions/data/missions_data.h"
#include "game/missions/persistence/mission_feature_persistence.h"
#include "game/missions/persistence/missions_savegame_factory.h"

namespace homeroom {

IMissionBundleModel& IMissionBundlePool::GetMissionBundleById(int id) const {
    const Bundles& bundles = MissionBundleModels();
    const auto found = std::ranges::find(bundles, id, &IMissionBundleModel::Id);
    if (found == bundles.end()) throw ArgumentOutOfRangeException("No Mission with that Id found in pool");
    return **found;
}

// The flags are collected at the time of the call, so the pool must be initialised before.
rx::Observable<bool> IMissionBundlePool::AnyMissionClaimable() const {
    std::vector<rx::Observable<bool>> flags;
    for (const auto& bundle : MissionBundleModels()) {
        flags.push_back(bundle->ActiveMissionClaimable());
    }
    return rx::CombineLatest(flags).Select(
        [](const std::vector<bool>& claimable) { return std::ranges::any_of(claimable, std::identity()); });
}

void MissionBundlePool::Initialize() {
    // A copy, because the second loop strikes off each id that it has used.
    auto ids = _data.GetMissionBundleIds();
    const auto& stored = _persistence.MissionBundlePersistences();
    for (const int id : ids) {
        if (std::ranges::count(stored, id, &MissionBundlePersistence::Id) > 0) continue;
        _persistence.AddMissionBundle(_savegameFactory.CreateMissionBundleSavegame(id));
    }
    for (const auto& bundle : stored) {
        // With tables 1, 2 and records 1, 3, record 2 is added, and models are built for 1 and 2
        // but not 3.
        if (std::erase(ids, bundle->Id()) > 0) _bundles.push_back(_bundleFactory.Create(*bundle));
    }
}

}  // namespace homeroom
