#pragma once

#include "game/missions/requirements/requirement_model.h"

/// The requirements that name a school. They move only in that school's level.
namespace homeroom {

class ICashPersistence;
class IProgressModel;
class IReputationModel;

class HaveCashRequirementModel final : public RequirementModel {
public:
    struct Deps {
        IProgressModel& _progressModel;
        ICashPersistence& _cashPersistence;
    };
    HaveCashRequirementModel(Deps deps, const RequirementSetup& setup);

    /// Never in another school, whatever was saved.
    rx::ReadOnlyProperty<bool> RequirementMet() const override;

private:
    bool _isItsSchool;
};

class ReachReputationRequirementModel final : public RequirementModel {
public:
    struct Deps {
        IProgressModel& _progressModel;
        IReputationModel& _reputationModel;
    };
    ReachReputationRequirementModel(Deps deps, const RequirementSetup& setup);
};

/// Its progress is 1 or 0; the row's value is the prestige level.
class PrestigeRequirementModel final : public RequirementModel {
public:
    struct Deps {
        IProgressModel& _progressModel;
    };
    PrestigeRequirementModel(Deps deps, const RequirementSetup& setup);
};

}  // namespace homeroom
