/*
 * Splits the saved mission state into two interfaces, one for bundles and one for daily slots,
 * with a single class behind both. Its collections hold objects that refer to records in one
 * MissionFeatureSavegame. Adding through the class stores the record and wraps it in the same
 * step, which keeps the two in line.
 */
#pragma once

#include "game/missions/persistence/daily_mission_slot_persistence.h"
#include "game/missions/persistence/mission_bundle_persistence.h"
#include "platform/di/deps.h"
#include "platform/rx/collection.h"

namespace homeroom {

// The bundles' half. The collection is read-only for callers, who add through AddMissionBundle.
class IProgressMissionPersistence {
public:
    using Bundles = rx::ReadOnlyCollection<std::shared_ptr<MissionBundlePersistence>>;

    virtual ~IProgressMissionPersistence() = default;

    virtual const Bundles& MissionBundlePersistences() const = 0;
    virtual void AddMissionBundle(MissionBundleSavegame savegame) = 0;
};

class IDailyMissionFeaturePersistence {
public:
    using Slots = rx::ReadOnlyCollection<std::shared_ptr<DailyMissionSlotPersistence>>;

    virtual ~IDailyMissionFeaturePersistence() = default;

    virtual const Slots& DailyMissionSlotPersistences() const = 0;
    virtual void AddDailyMissionSlot(DailyMissionSlotSavegame savegame) = 0;
    /// The local date of the last draw.
    virtual DateTime LastMissionReroll() const = 0;
    // Only stores the date: it draws nothing and leaves the slots' own LastReset alone.
    virtual void SetLastMissionReroll(DateTime date) = 0;
};

struct MissionFeaturePersistenceDeps {
    // Has to outlive the persistences, which keep references to its elements.
    MissionFeatureSavegame& _savegame;
    di::Factory<MissionBundlePersistence, MissionBundleSavegame&> _bundleFactory;
    di::Factory<DailyMissionSlotPersistence, DailyMissionSlotSavegame&> _slotFactory;
};

/// All that is saved of the missions. Both schools share it.
class MissionFeaturePersistence final : public IProgressMissionPersistence,
                                        public IDailyMissionFeaturePersistence,
                                        private MissionFeaturePersistenceDeps {
public:
    using Deps = MissionFeaturePersistenceDeps;
    // Wraps what the savegame holds at this moment, so it has to be loaded before. A record put
    // into it later without the Add methods gets no persistence.
    explicit MissionFeaturePersistence(Deps deps);

    const Bundles& MissionBundlePersistences() const override { return _bundles; }
    void AddMissionBundle(MissionBundleSavegame savegame) override;

    const Slots& DailyMissionSlotPersistences() const override { return _slots; }
    void AddDailyMissionSlot(DailyMissionSlotSavegame savegame) override;
    DateTime LastMissionReroll() const override { return _savegame.LastDailyMissionReroll.Time(); }
    void SetLastMissionReroll(DateTime date) override { _savegame.LastDailyMissionReroll.SetTime(date); }

private:
    // In the order of the saved deque, as the constructor and AddMissionBundle both append:
    // element 0 here wraps element 0 there.
    rx::Collection<std::shared_ptr<MissionBundlePersistence>> _bundles;
    rx::Collection<std::shared_ptr<DailyMissionSlotPersistence>> _slots;
};

}  // namespace homeroom
