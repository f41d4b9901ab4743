#pragma once

#include <vector>

#include "platform/base/guid.h"
#include "platform/json/fields.h"

namespace homeroom {

struct FacilityStaffLevelConfig {
    int Level = 0;
    int Cost = 0;
    /// Seconds to serve one student, or to clean one piece of litter.
    float ActionDuration = 0;
    JSON_FIELDS(Level, Cost, ActionDuration);
};

/// A janitor or a cook whom a school can hire.
struct FacilityStaffConfig {
    Guid Id;
    bool IsPremium = false;
    int VisualVariant = 0;
    /// From level 1 up, without gaps.
    std::vector<FacilityStaffLevelConfig> Levels;
    JSON_FIELDS(Id, IsPremium, VisualVariant, Levels);

    void Validate() const;

    int MaxLevel() const { return Levels.back().Level; }
    /// A level outside the table is logged, and read as the nearest one in it.
    double CostForLevel(int level) const { return Row(level).Cost; }
    float ActionDuration(int level) const { return Row(level).ActionDuration; }

private:
    const FacilityStaffLevelConfig& Row(int level) const;
};

struct FacilitiesConfig {
    int CashAmountOnClean = 0;
    int AmountOfHappinessDecrease = 0;
    /// Seconds.
    float TimeItTakesToCleanOnClick = 0;
    int MaxAmountOfTrashItems = 0;
    /// How near a student has to come to litter to mind it.
    float RadiusOfEffect = 0;
    /// Seconds between two pieces of litter, by the number of classrooms.
    std::vector<float> RateOfSpawnPerClassCount;
    std::vector<homeroom::FacilityStaffConfig> Janitors;
    /// A cook's place in this list is the serving point at which they stand.
    std::vector<homeroom::FacilityStaffConfig> Cooks;
    /// The seconds of a visit to the WC.
    float FacilityInteractionDuration = 0;
    JSON_FIELDS(CashAmountOnClean, AmountOfHappinessDecrease, TimeItTakesToCleanOnClick, MaxAmountOfTrashItems,
                RadiusOfEffect, RateOfSpawnPerClassCount, Janitors, Cooks, FacilityInteractionDuration);

    void Validate() const;

    /// Beyond the table it logs an error and answers the last rate.
    float GetRateOfSpawnForClassCount(int classCount) const;
    std::vector<Guid> JanitorsIds() const;
    std::vector<Guid> CooksIds() const;
    bool IsJanitor(Guid id) const;
    bool IsCook(Guid id) const;
    /// Throws `ArgumentOutOfRangeException` for anyone else than a cook or a janitor.
    const homeroom::FacilityStaffConfig& FacilityStaffConfig(Guid id) const;
};

}  // namespace homeroom
