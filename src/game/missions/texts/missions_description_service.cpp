/*
 * Writes the texts of missions: bundle names, the description of a requirement and its progress
 * line. Bundle names come from a fixed table, while the other two choose by requirement type. A
 * description takes its numbers from the caller's required value or from the requirement's own
 * row, and looks up school, room and item names only for the types that mention them. AutoUnlock
 * has no text, so asking for one throws.
 */
#include "game/missions/texts/missions_description_service.h"

#include "core/formatting/number_formatter.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/school_day/schools/school_config.h"
#include "platform/base/errors.h"
#include "platform/text/format.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

using enum MissionRequirementType;

// The names of one bundle, found by its id.
struct BundleNames {
    int Id;
    // A function and not a string, so the title is looked up on each call and can follow the
    // current language.
    std::string (*Title)();
    const char* ForAnalytics;
};

// Ids must be unique, as the search stops at the first match. The last column is reported as it
// stands and is not translated, so changing it splits the recorded data.
constexpr BundleNames AllBundleNames[] = {
    {1000, ScriptLocalization::MissionBundleGoldMissions, "GoldMissions"},
    {2000, ScriptLocalization::MissionBundleGemMissions, "GemMissions"},
    {3000, ScriptLocalization::MissionBundleConsecutivelogins, "ConsecutiveLogins"},
    {4000, ScriptLocalization::HireTeachers, "HireTeachers"},
    {5000, ScriptLocalization::CleanTrashes, "CleanTrashes"},
    {6000, ScriptLocalization::BuildRooms, "BuildRooms"},
    {7000, ScriptLocalization::MissionBundleAdWatcher, "AdWatcher"},
    {8000, ScriptLocalization::Reputaion, "Reputation"},
    {9000, ScriptLocalization::BuyUpgrade, "Buy/Upgrade"},
};

// The reference points into the static table and stays valid. An unknown id throws, so a new
// bundle needs an entry here before its name is asked for.
const BundleNames& NamesOf(int bundleId) {
    const auto* names = std::ranges::find(AllBundleNames, bundleId, &BundleNames::Id);
    if (names == std::end(AllBundleNames)) {
        throw ArgumentOutOfRangeException(text::Format("Bundle Id not set {0}", bundleId));
    }
    return *names;
}

// Ends both switches. AutoUnlock gets its own error with the name of the operation; a value
// outside the enum is reported as out of range.
[[noreturn]] void ThrowHasNoText(MissionRequirementType type, std::string_view operation) {
    if (type == AutoUnlock) throw InvalidOperationException(text::Format("AutoUnlock can't be used in {0}", operation));
    throw ArgumentOutOfRangeException(text::Format("requirementType: {0}", type));
}

// Decides whether progress may be shown beyond the goal. At 120 of 100, EarnGold shows 100 while
// HaveCash shows 120.
double ShownProgress(MissionRequirementType type, double progress, double requiredValue) {
    switch (type) {
        case GoldEarnedLifetime:
        case GoldSpentLifetime:
        case EarnGold:
        case GoldSpent:
        case SuperCashSpent:
        case SuperCashEarned:
        case SuperCashSpentLifetime:
        case SuperCashEarnedLifetime:
        case BuildRoom:
        case ReachReputation:
        case BuyItemInClass:
        case UpgradeItemInClass: return std::min(progress, requiredValue);
        case HaveCash:
        case WatchXNumberOfAds:
        case BeActiveForXConsecutiveDays:
        case UseAdBoost:
        case HireAmountOfStandardTeachers:
        case HireAmountOfPremiumTeachers:
        case HireAmountOfAnyTeacher:
        case AmountOfTrashesCleanedByThePlayer:
        case AmountOfTrashesCleanedByJanitors:
        case AmountOfTrashesCleanedInAnyWay:
        case PrestigeReached: return progress;
        // The switch has no default, so a compiler can warn when a new type is not handled.
        // AutoUnlock leaves it for the throw below.
        case AutoUnlock: break;
    }
    ThrowHasNoText(type, "GetMissionProgressText");
}

}  // namespace

std::string MissionsDescriptionService::GetMissionBundleName(int bundleId) const {
    return NamesOf(bundleId).Title();
}

// Untranslated, so it is the same in each language.
std::string MissionsDescriptionService::GetMissionBundleAnalyticsName(int bundleId) const {
    return NamesOf(bundleId).ForAnalytics;
}

std::string MissionsDescriptionService::GetMissionDescription(const MissionRequirementDto& dto,
                                                              double requiredValue) const {
    using namespace LocalizationKeys;
    // Converted only where they are counts: an amount of cash may not fit.
    const auto count = [&] { return int(requiredValue); };
    // Reads the requirement's own row and ignores the requiredValue argument, so the two can
    // differ if the caller passes an adjusted value.
    const auto rowValue = [&] { return int(dto.RequiredValue); };
    // A lambda, so the school is looked up only in the cases that name it; the others need no
    // valid school in their row.
    const auto school = [&] { return SchoolOf(dto).SchoolNameKey; };

    switch (dto.RequirementType) {
        case HaveCash: return MissionHaveCash(requiredValue, school());
        case GoldEarnedLifetime: return MissionGoldEarnedLifetime(requiredValue);
        case GoldSpentLifetime: return MissionGoldSpentLifetime(requiredValue);
        case EarnGold: return MissionEarnGold(requiredValue);
        case GoldSpent: return MissionGoldSpent(requiredValue);
        case SuperCashSpent: return MissionGemsSpent(requiredValue);
        case SuperCashEarned: return MissionGemsEarned(requiredValue);
        case SuperCashSpentLifetime: return MissionGemsSpentLifetime(requiredValue);
        case SuperCashEarnedLifetime: return MissionGemsEarnedLifetime(requiredValue);
        case WatchXNumberOfAds: return MissionWatchXNumberOfAds(count());
        case BeActiveForXConsecutiveDays: return MissionBeActiveForXConsecutiveDays(count());
        case UseAdBoost: return MissionUseAdBoost(count());
        case HireAmountOfStandardTeachers: return MissionHireAmountOfStandardTeachers(count());
        case HireAmountOfPremiumTeachers: return MissionHireAmountOfPremiumTeachers(count());
        case HireAmountOfAnyTeacher: return MissionHireAmountOfAnyTeacher(count());
        case AmountOfTrashesCleanedByThePlayer: return MissionAmountOfTrashesCleanedByThePlayer(count());
        case AmountOfTrashesCleanedByJanitors: return MissionAmountOfTrashesCleanedByJanitors(count());
        case AmountOfTrashesCleanedInAnyWay: return MissionAmountOfTrashesCleanedInAnyWay(count());
        // Names only the room and the school, so no number is used.
        case BuildRoom: return MissionBuildRoom(RoomName(dto), school());
        case ReachReputation: return MissionReachReputation(rowValue(), school());
        case PrestigeReached: return MissionReachPrestige(rowValue(), school());
        case BuyItemInClass: return MissionBuyItemInClassMissionDescription(rowValue(), ItemName(dto), RoomName(dto));
        // Here the row's value comes first, but in the upgrade text below Amount comes first and
        // the row's value last. Keep each order in step with the parameters of its text.
        case UpgradeItemInClass:
            return MissionUpgradeItemInClassMissionDescription(dto.Amount, ItemName(dto), RoomName(dto), rowValue());
        case AutoUnlock: break;
    }
    ThrowHasNoText(dto.RequirementType, "GetMissionDescription");
}

// Only the progress is capped; the goal is shown as given. GoldSpent at 150 of 100 formats 100 for
// both numbers.
std::string MissionsDescriptionService::GetMissionProgressText(MissionRequirementType requirementType, double progress,
                                                               double requiredValue) const {
    using NumberFormatter::MinifyFormat;
    return LocalizationKeys::XOutOfY(MinifyFormat(ShownProgress(requirementType, progress, requiredValue)),
                                     MinifyFormat(requiredValue));
}

// Each lookup starts from the school's id in the row, and RoomName goes through here too.
const SchoolConfig& MissionsDescriptionService::SchoolOf(const MissionRequirementDto& dto) const {
    return _schools.SchoolById(dto.RequiredSchool());
}

std::string MissionsDescriptionService::RoomName(const MissionRequirementDto& dto) const {
    // The area is searched for within the required school, so the row's school and area must
    // belong together.
    const AreaDescription& area = SchoolOf(dto).Areas.AreaDescriptionById(dto.RequiredArea());
    return text::Format(ScriptLocalization::MissionRoom(), area.Name(), area.SubName());
}

std::string MissionsDescriptionService::ItemName(const MissionRequirementDto& dto) const {
    // SubType is a plain value in the row and is read as an item's visual type here, so this suits
    // only requirements about items. The name depends on the area as well as on the item.
    return ScriptLocalization::Translate(_itemData.GetNameLocaKey(AreaItemVisualType(dto.SubType), dto.RequiredArea()));
}

}  // namespace homeroom
