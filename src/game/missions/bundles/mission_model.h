#pragma once

#include "game/missions/requirements/requirement_model.h"
#include "platform/di/deps.h"

namespace homeroom {

class IAnalyticsBus;
class IEconomyTransactionPayloadFactory;
class IGameItemProcessorFacade;
class IMissionRequirementsFactory;
class MissionPersistence;
class MissionsData;
struct RewardItem;

/// One goal and its rewards.
class IMissionModel {
public:
    virtual ~IMissionModel() = default;

    virtual int Id() const = 0;
    /// Stays true for the model's life, but is not saved: the next level works it out again.
    virtual rx::ReadOnlyProperty<bool> Complete() const = 0;
    /// Turns true one frame after the claim, or after the start of a mission that was saved as claimed.
    virtual rx::ReadOnlyProperty<bool> Claimed() const = 0;
    /// Complete and not claimed.
    rx::Observable<bool> Claimable() const;

    /// These three describe its goal, and throw while it is locked.
    virtual rx::ReadOnlyProperty<double> Progress() const = 0;
    virtual double RequiredValue() const = 0;
    virtual const MissionRequirementDto& MissionDto() const = 0;

    /// Pays the rewards. False, and nothing happens, if it is not complete or has been claimed.
    virtual bool Claim() = 0;
};

struct MissionModelDeps {
    IMissionRequirementsFactory& _requirementsFactory;
    const MissionsData& _data;
    IGameItemProcessorFacade& _gameItemProcessor;
    IAnalyticsBus& _analyticsBus;
    IEconomyTransactionPayloadFactory& _payloadFactory;
};

class MissionModel final : public IMissionModel, private MissionModelDeps {
public:
    using Deps = MissionModelDeps;
    using Factory = di::Factory<MissionModel, std::shared_ptr<MissionPersistence>, IDisposer&>;
    MissionModel(Deps deps, std::shared_ptr<MissionPersistence> persistence, IDisposer& disposer);

    int Id() const override;
    rx::ReadOnlyProperty<bool> Unlocked() const { return _unlocked; }
    rx::ReadOnlyProperty<bool> Complete() const override { return _complete; }
    rx::ReadOnlyProperty<bool> Claimed() const override { return _claimed; }
    rx::ReadOnlyProperty<double> Progress() const override { return Goal().Progress(); }
    double RequiredValue() const override { return Goal().RequiredValue(); }
    const MissionRequirementDto& MissionDto() const override { return Goal().Row(); }
    bool Claim() override;

private:
    void Unlock(IDisposer& disposer);
    const IMissionRequirementModel& Goal() const;
    void ReportGems(const std::vector<RewardItem>& rewards);

    std::shared_ptr<MissionPersistence> _persistence;
    RequirementModels _completionRequirements;
    rx::Property<bool> _unlocked;
    rx::Property<bool> _complete;
    rx::Property<bool> _claimed;
};

}  // namespace homeroom
