#pragma once

#include "game/school_day/ids/school_id.h"
#include "platform/rx/property.h"

namespace homeroom {

class IMVPLogger;
struct ProgressConfig;
struct ProgressSavegame;

class IProgressPersistence {
public:
    virtual ~IProgressPersistence() = default;

    virtual rx::Property<SchoolId> CurrentSchoolId() const = 0;
    /// It changes with the school as well.
    virtual rx::Property<int> CurrentPrestigeLevel() const = 0;
    virtual int GetPrestigeLevel(SchoolId id) const = 0;
    virtual bool ShouldShowPrestigeReward() const = 0;
    virtual void SetShowPrestigeReward(bool show) = 0;
};

struct ProgressPersistenceDeps {
    IDisposer& _disposer;
    IMVPLogger& _logger;
    ProgressSavegame& _savegame;
    const ProgressConfig& _config;
};

class ProgressPersistence final : public IProgressPersistence, private ProgressPersistenceDeps {
public:
    using Deps = ProgressPersistenceDeps;
    explicit ProgressPersistence(Deps deps);

    rx::Property<SchoolId> CurrentSchoolId() const override { return _currentSchoolId; }
    rx::Property<int> CurrentPrestigeLevel() const override { return _currentPrestigeLevel; }
    int GetPrestigeLevel(SchoolId id) const override;
    bool ShouldShowPrestigeReward() const override;
    void SetShowPrestigeReward(bool show) override;

private:
    /// The level to load is chosen from the record: a school or a level that does not exist becomes the nearest that
    /// does.
    void RepairRecord();

    rx::Property<SchoolId> _currentSchoolId;
    rx::Property<int> _currentPrestigeLevel;
};

}  // namespace homeroom
