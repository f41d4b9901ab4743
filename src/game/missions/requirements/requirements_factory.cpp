/*
 * Turns a requirement row into the model for its type. Create makes the model and ties it to the
 * disposer of the setup, and CreateAll does this for a list of saved records. Make chooses the
 * kind: lifetime totals, gains and event counts share three small helpers, while kinds with
 * dependencies of their own come from injected factories. A type that the switch does not handle
 * is logged and then thrown as an error.
 */
#include "game/missions/requirements/requirements_factory.h"

#include "app/ads/ad_service.h"
#include "core/lifetime/disposer.h"
#include "core/logging/logger.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/missions/data/missions_data.h"
#include "game/missions/requirements/area_requirement_models.h"
#include "game/missions/requirements/login_requirement_model.h"
#include "game/missions/requirements/school_requirement_models.h"
#include "game/school_day/statistics/statistics_persistence.h"

namespace homeroom {

std::shared_ptr<IMissionRequirementModel> MissionRequirementsFactory::Create(const RequirementSetup& setup) {
    // The model is handed to the disposer as well as returned, so its lifetime follows the owning
    // mission or bundle even if the caller drops the pointer.
    return AddTo(Make(setup), setup.Disposer);
}

// The models come in the order of the records. They keep references to these records, which must
// therefore outlive them; the row is copied by the base model.
RequirementModels MissionRequirementsFactory::CreateAll(MissionRequirementPersistences& persistences,
                                                        IDisposer& disposer) {
    RequirementModels models;
    for (auto& persistence : persistences) {
        models.push_back(Create({persistence, _data.GetRequirementById(persistence.Id()), disposer}));
    }
    return models;
}

std::shared_ptr<IMissionRequirementModel> MissionRequirementsFactory::Make(const RequirementSetup& setup) {
    // Saves the statistic itself, capped at the required value, so what was earned before the
    // mission counts too.
    const auto total = [&](const rx::ReadOnlyProperty<double>& statistic) {
        return MakeDeferred<DoubleRequirementModel>(setup, statistic);
    };
    // Saves just the changes of the statistic. If it stands at 500 and the row asks for 100, the
    // requirement is met at 600.
    const auto gain = [&](const rx::ReadOnlyProperty<double>& statistic) {
        return MakeDeferred<DoubleDeltaRequirementModel>(setup, statistic);
    };
    // Drops what the event carries, since each event adds 1 whatever its content.
    const auto count = [&](const auto& events) {
        return MakeDeferred<IncrementalProgressRequirementModel>(setup, events.AsUnit());
    };

    switch (setup.Row.RequirementType) {
        using enum MissionRequirementType;
        // Met from the start, because the model sets its own progress to 1 out of 1.
        case AutoUnlock: return MakeDeferred<AutoCompleteRequirementModel>(setup);
        case HaveCash: return _haveCash.Create(setup);
        case GoldEarnedLifetime: return total(_statistics.CashEarnedLifetime());
        case GoldSpentLifetime: return total(_statistics.CashSpentLifetime());
        case SuperCashEarnedLifetime: return total(_statistics.SuperCashEarnedLifetime());
        case SuperCashSpentLifetime: return total(_statistics.SuperCashSpentLifetime());
        // Reads the same statistic as GoldEarnedLifetime, but through gain; the next three cases
        // mirror their lifetime versions in the same way.
        case EarnGold: return gain(_statistics.CashEarnedLifetime());
        case GoldSpent: return gain(_statistics.CashSpentLifetime());
        case SuperCashEarned: return gain(_statistics.SuperCashEarnedLifetime());
        case SuperCashSpent: return gain(_statistics.SuperCashSpentLifetime());
        case WatchXNumberOfAds: return count(_adService.AdProcessedCallback());
        case UseAdBoost: return count(_adBoost.OnAdBoostTimeAdded());
        case HireAmountOfStandardTeachers: return count(_staff.HiredStandardTeacher());
        case HireAmountOfPremiumTeachers: return count(_staff.HiredPremiumTeacher());
        case HireAmountOfAnyTeacher: return count(_staff.HiredAnyTeacher());
        case AmountOfTrashesCleanedByThePlayer: return count(_trash.TrashCleanedByThePlayer());
        case AmountOfTrashesCleanedByJanitors: return count(_trash.TrashCleanedByJanitor());
        case AmountOfTrashesCleanedInAnyWay: return count(_trash.TrashCleanedInAnyWay());
        case BeActiveForXConsecutiveDays: return _consecutiveDays.Create(setup);
        case BuildRoom: return _buildRoom.Create(setup);
        case ReachReputation: return _reachReputation.Create(setup);
        case BuyItemInClass: return _buyItems.Create(setup);
        case UpgradeItemInClass: return _upgradeItems.Create(setup);
        case PrestigeReached: return _prestige.Create(setup);
    }
    // Reached when no case matched. A new requirement type needs a case above, or creating its
    // mission's models ends here.
    _logger.Error("Not supported {0}", setup.Row.RequirementType);
    throw ArgumentOutOfRangeException("requirementType");
}

}  // namespace homeroom
