#pragma once

#include <string>

#include "game/missions/data/mission_requirement.h"

namespace homeroom {

class IUpgradeableAreaItemDataRaw;
struct SchoolCollectionConfig;
struct SchoolConfig;

/// Puts missions into words, in the language of the moment. An unknown bundle or a type without a text throws.
class IMissionsDescriptionService {
public:
    virtual ~IMissionsDescriptionService() = default;

    virtual std::string GetMissionBundleName(int bundleId) const = 0;
    virtual std::string GetMissionBundleAnalyticsName(int bundleId) const = 0;
    /// `requiredValue` is the mission's, which for some types is not the row's.
    virtual std::string GetMissionDescription(const MissionRequirementDto& dto, double requiredValue) const = 0;
    /// "3/5". Counts of events are shown beyond the required value.
    virtual std::string GetMissionProgressText(MissionRequirementType requirementType, double progress,
                                               double requiredValue) const = 0;
};

struct MissionsDescriptionServiceDeps {
    const SchoolCollectionConfig& _schools;
    IUpgradeableAreaItemDataRaw& _itemData;
};

class MissionsDescriptionService final : public IMissionsDescriptionService, private MissionsDescriptionServiceDeps {
public:
    using Deps = MissionsDescriptionServiceDeps;
    explicit MissionsDescriptionService(Deps deps) : Deps(deps) {}

    std::string GetMissionBundleName(int bundleId) const override;
    std::string GetMissionBundleAnalyticsName(int bundleId) const override;
    std::string GetMissionDescription(const MissionRequirementDto& dto, double requiredValue) const override;
    std::string GetMissionProgressText(MissionRequirementType requirementType, double progress,
                                       double requiredValue) const override;

private:
    const SchoolConfig& SchoolOf(const MissionRequirementDto& dto) const;
    std::string RoomName(const MissionRequirementDto& dto) const;
    std::string ItemName(const MissionRequirementDto& dto) const;
};

}  // namespace homeroom
