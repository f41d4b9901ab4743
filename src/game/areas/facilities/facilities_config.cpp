/*
 * Checks the tables for facility staff and litter, and answers lookups in them. The lookups lean
 * on the checks: levels without gaps let a level serve as an index, and a filled rate table gives
 * a last rate to fall back on.
 */
#include "game/areas/facilities/facilities_config.h"

#include <algorithm>

#include "platform/base/error_log.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

constexpr size_t JanitorCount = 3;
constexpr size_t CookCount = 5;

using StaffList = std::vector<FacilityStaffConfig>;

// Null when the list has no such id. The pointer leads into the list.
const FacilityStaffConfig* Find(const StaffList& staff, Guid id) {
    const auto member = std::ranges::find(staff, id, &FacilityStaffConfig::Id);
    return member == staff.end() ? nullptr : &*member;
}

std::vector<Guid> IdsOf(const StaffList& staff) {
    std::vector<Guid> ids;
    std::ranges::transform(staff, std::back_inserter(ids), &FacilityStaffConfig::Id);
    return ids;
}

}  // namespace

void FacilityStaffConfig::Validate() const {
    json::Require(Id != Guid::Empty(), "a member of staff has an id");
    json::Require(!Levels.empty(), "a member of staff has at least one level");
    for (int level = 1; const FacilityStaffLevelConfig& row : Levels) {
        // The counter moves on with each row, so levels 1, 2, 3 pass, while 1, 3 fails at the
        // second row, where 2 is expected.
        json::Require(row.Level == level++, "levels count up from 1 without gaps");
        json::Require(row.ActionDuration > 0, "ActionDuration is above 0");
    }
}

const FacilityStaffLevelConfig& FacilityStaffConfig::Row(int level) const {
    // With three levels, level 5 is read as 3 and so as Levels[2], and level 0 is read as 1. Needs
    // at least one level.
    const int nearest = std::clamp(level, 1, MaxLevel());
    if (nearest != level) error_log::Write(text::Format("Facility Staff level not set. LVL: {0} ", level));
    return Levels[nearest - 1];
}

void FacilitiesConfig::Validate() const {
    json::Require(TimeItTakesToCleanOnClick > 0, "TimeItTakesToCleanOnClick is above 0");
    // The emptiness test must stay in front, because the minimum of an empty range is undefined.
    json::Require(!RateOfSpawnPerClassCount.empty() && std::ranges::min(RateOfSpawnPerClassCount) > 0,
                  "there is at least one spawn rate, and all are above 0");
    // The sizes are checked before front() is used below, which needs a filled list.
    json::Require(Janitors.size() == JanitorCount && Cooks.size() == CookCount, "three janitors and five cooks");
    json::Require(!Janitors.front().IsPremium && !Cooks.front().IsPremium,
                  "the first janitor and the first cook are not premium");
}

float FacilitiesConfig::GetRateOfSpawnForClassCount(int classCount) const {
    // The class count is the index itself, so the first rate is for no classes. With three rates,
    // a count of 2 takes the last one, and 3 is logged and gets that same rate.
    if (classCount < std::ssize(RateOfSpawnPerClassCount)) return RateOfSpawnPerClassCount.at(classCount);
    error_log::Write(text::Format("There is no spawn rate configured for {0} classes.", classCount));
    return RateOfSpawnPerClassCount.back();
}

std::vector<Guid> FacilitiesConfig::JanitorsIds() const {
    return IdsOf(Janitors);
}

std::vector<Guid> FacilitiesConfig::CooksIds() const {
    return IdsOf(Cooks);
}

bool FacilitiesConfig::IsJanitor(Guid id) const {
    // The pointer converts to bool, so null means that the id is not a janitor's.
    return Find(Janitors, id);
}

bool FacilitiesConfig::IsCook(Guid id) const {
    return Find(Cooks, id);
}

const FacilityStaffConfig& FacilitiesConfig::FacilityStaffConfig(Guid id) const {
    // Cooks are searched first, so an id in both lists would give the cook.
    if (const auto* cook = Find(Cooks, id)) return *cook;
    if (const auto* janitor = Find(Janitors, id)) return *janitor;
    throw ArgumentOutOfRangeException(text::Format("No Facility Staff with id {0} set", id));
}

}  // namespace homeroom
