/*
 * Declares the payload for a step in the player's progress and the factory that fills it. The
 * factory reads the player's state, while the finished payload owns its text and no longer depends
 * on any model. It can therefore be published later, but it describes the moment at which it was
 * built.
 */
#pragma once

#include "app/analytics/tutorial_milestone_event.h"
#include "backend/event_hub/data_platform_payload.h"
#include "game/areas/ids/area_item_id.h"
#include "game/school_day/ids/school_id.h"
#include "platform/di/deps.h"

namespace homeroom {

class IProgressModel;
class IUpgradeableAreaItemData;
struct SchoolAreasConfig;

// The bus side sees this through IDataPlatformPayload, which asks it for an event name and a JSON
// value.
struct ProgressionMilestonePayload final : IDataPlatformPayload {
    // Both arguments are taken by value and moved into the fields, so temporaries are handed over
    // without a second copy.
    ProgressionMilestonePayload(std::string milestone, PayloadContext context)
        : ProgressionMilestone(std::move(milestone)), Context(std::move(context)) {}

    // All milestones share this one event name. Which milestone was reached stands in the field
    // below.
    std::string GetEventName() const override { return "ProgressionMilestone"; }
    json::Value ToJson() const override;

    std::string ProgressionMilestone;
    PayloadContext Context;
};

/// Describes the player's progress. Whoever reaches a milestone publishes its payload on the analytics bus.
class IProgressionMilestonePayloadFactory {
public:
    virtual ~IProgressionMilestonePayloadFactory() = default;

    virtual ProgressionMilestonePayload CreateAreaUnlocked(AreaId areaId) const = 0;
    // Pass the school that was unlocked, even while the player is still in another one.
    virtual ProgressionMilestonePayload CreateSchoolUnlocked(SchoolId schoolId) const = 0;
    virtual ProgressionMilestonePayload CreateTutorialStepCompleted(TutorialMilestoneEvent milestoneEvent) const = 0;
    // The level given here is the one reported and the one used to find the item's name.
    virtual ProgressionMilestonePayload CreateUpgradableItemProgress(AreaItemId id, int level) const = 0;
};

struct ProgressionMilestonePayloadFactoryDeps {
    IProgressModel& _progressModel;
    const SchoolAreasConfig& _areas;
    // Used by CreateUpgradableItemProgress alone, so the other three methods work without
    // resolving it.
    di::Lazy<IUpgradeableAreaItemData> _itemData;
};

// Holds no state beyond its dependencies, so the order in which its methods are called does not
// matter.
class ProgressionMilestonePayloadFactory final : public IProgressionMilestonePayloadFactory,
                                                 private ProgressionMilestonePayloadFactoryDeps {
public:
    using Deps = ProgressionMilestonePayloadFactoryDeps;
    explicit ProgressionMilestonePayloadFactory(Deps deps) : Deps(deps) {}

    ProgressionMilestonePayload CreateAreaUnlocked(AreaId areaId) const override;
    ProgressionMilestonePayload CreateSchoolUnlocked(SchoolId schoolId) const override;
    ProgressionMilestonePayload CreateTutorialStepCompleted(TutorialMilestoneEvent milestoneEvent) const override;
    ProgressionMilestonePayload CreateUpgradableItemProgress(AreaItemId id, int level) const override;
};

}  // namespace homeroom
