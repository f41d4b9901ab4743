/*
 * Declares the factory that gives missions and bundles their requirement models. Callers pass the
 * saved records and a disposer, and get back models behind one interface, without knowing the
 * kinds. The implementation takes the game services it watches as references, and one injected
 * factory for each kind that has dependencies of its own.
 */
#pragma once

#include "game/missions/persistence/mission_persistence.h"
#include "game/missions/requirements/requirement_model.h"
#include "platform/di/deps.h"

namespace homeroom {

class BuildRoomRequirementModel;
class BuyItemsRequirementModel;
class HaveCashRequirementModel;
class IAdService;
class IAdTimedBoostModel;
class IMVPLogger;
class IStaffTrigger;
class IStatisticsPersistence;
class ITrashTrigger;
class LoginConsecutiveDaysRequirementModel;
class MissionsData;
class PrestigeRequirementModel;
class ReachReputationRequirementModel;
class UpgradeItemsRequirementModel;

/// Turns requirement rows into the models of their types, which live until the disposer ends.
class IMissionRequirementsFactory {
public:
    virtual ~IMissionRequirementsFactory() = default;

    // The setup's record is kept by reference in the model, so it must live as long as the model
    // does.
    virtual std::shared_ptr<IMissionRequirementModel> Create(const RequirementSetup& setup) = 0;
    /// One for each record, from the row of the record's id.
    virtual RequirementModels CreateAll(MissionRequirementPersistences& persistences, IDisposer& disposer) = 0;
};

// Such a factory needs just the setup at the call; the other dependencies of the kind are not the
// caller's concern.
template <class Kind>
using RequirementModelFactory = di::Factory<Kind, const RequirementSetup&>;

// The services are references and are passed on to models, so they must outlive both the factory
// and the models it makes.
struct MissionRequirementsFactoryDeps {
    const MissionsData& _data;
    IStatisticsPersistence& _statistics;
    IAdService& _adService;
    IAdTimedBoostModel& _adBoost;
    IStaffTrigger& _staff;
    ITrashTrigger& _trash;
    IMVPLogger& _logger;
    RequirementModelFactory<HaveCashRequirementModel> _haveCash;
    RequirementModelFactory<LoginConsecutiveDaysRequirementModel> _consecutiveDays;
    RequirementModelFactory<BuildRoomRequirementModel> _buildRoom;
    RequirementModelFactory<ReachReputationRequirementModel> _reachReputation;
    RequirementModelFactory<BuyItemsRequirementModel> _buyItems;
    RequirementModelFactory<UpgradeItemsRequirementModel> _upgradeItems;
    RequirementModelFactory<PrestigeRequirementModel> _prestige;
};

class MissionRequirementsFactory final : public IMissionRequirementsFactory, private MissionRequirementsFactoryDeps {
public:
    using Deps = MissionRequirementsFactoryDeps;
    explicit MissionRequirementsFactory(Deps deps) : Deps(deps) {}

    std::shared_ptr<IMissionRequirementModel> Create(const RequirementSetup& setup) override;
    RequirementModels CreateAll(MissionRequirementPersistences& persistences, IDisposer& disposer) override;

private:
    // Chooses and builds the model but does not tie it to the disposer; Create adds that step, so
    // other code should go through Create.
    std::shared_ptr<IMissionRequirementModel> Make(const RequirementSetup& setup);
};

}  // namespace homeroom
