#pragma once

#include "game/school_day/ids/school_id.h"
#include "platform/rx/property.h"

namespace homeroom {

class IProgressPersistence;
class ISceneManagementService;
struct ProgressConfig;

/// Which school is being played, and at which prestige level each stands. It outlives the level.
class IProgressModel {
public:
    virtual ~IProgressModel() = default;

    virtual rx::ReadOnlyProperty<SchoolId> CurrentSchoolId() const = 0;
    /// The current school's, from 1. It changes with the school as well.
    virtual rx::ReadOnlyProperty<int> PrestigeLevel() const = 0;
    /// Fires when the current school has risen by a level, while its old level still runs.
    virtual rx::Observable<> OnPrestigeRaised() const = 0;
    int AnalyticsTier() const { return PrestigeLevel().Value() - 1; }
    virtual int GetPrestigeLevel(SchoolId id) const = 0;
    virtual bool IsMaxPrestige(SchoolId id) const = 0;

    /// These two reload the level.
    virtual void ChangeCurrentSchoolIdTo(SchoolId id) = 0;
    virtual void Prestige() = 0;
};

class ICheatProgressModel {
public:
    virtual ~ICheatProgressModel() = default;

    /// A prestige without its reward.
    virtual void CheatIncreasePrestige() = 0;
};

struct ProgressModelDeps {
    ISceneManagementService& _sceneManagementService;
    IProgressPersistence& _persistence;
    const ProgressConfig& _config;
};

class ProgressModel final : public IProgressModel, public ICheatProgressModel, private ProgressModelDeps {
public:
    using Deps = ProgressModelDeps;
    explicit ProgressModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<SchoolId> CurrentSchoolId() const override;
    rx::ReadOnlyProperty<int> PrestigeLevel() const override;
    rx::Observable<> OnPrestigeRaised() const override { return _prestigeRaised; }
    int GetPrestigeLevel(SchoolId id) const override;
    bool IsMaxPrestige(SchoolId id) const override;
    void ChangeCurrentSchoolIdTo(SchoolId id) override;
    void Prestige() override;
    void CheatIncreasePrestige() override;

private:
    bool TryRaiseLevel();

    rx::Subject<> _prestigeRaised = rx::Subject<>::Isolating();
};

}  // namespace homeroom
