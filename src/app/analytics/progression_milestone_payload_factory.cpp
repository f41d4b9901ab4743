/*
 * Builds the payloads for unlocked areas and schools, finished tutorial steps and upgraded items,
 * and writes them as JSON. Each payload joins a milestone name to a context of text entries, which
 * is gathered from the configuration and the progress model at the time of the call.
 */
#include "app/analytics/progression_milestone_payload_factory.h"

#include "app/analytics/payload_context.h"
#include "extensions/dictionary_extensions.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/school_day/progress/progress_model.h"
#include "platform/json/mapping.h"

namespace homeroom {

using payload_context::Entry;

// The JSON names are spelled out here, so renaming a field does not change what is sent.
json::Value ProgressionMilestonePayload::ToJson() const {
    return json::Object{{"ProgressionMilestone", ProgressionMilestone}, {"Context", json::Write(Context)}};
}

ProgressionMilestonePayload ProgressionMilestonePayloadFactory::CreateAreaUnlocked(AreaId areaId) const {
    return {ToString(AnalyticsKeys::AreaUnlocked), payload_context::Area(areaId, _areas, _progressModel)};
}

// The id comes from the argument because the unlocked school need not be the current one, which
// payload_context::School would report. The tier is still read from the progress model.
ProgressionMilestonePayload ProgressionMilestonePayloadFactory::CreateSchoolUnlocked(SchoolId schoolId) const {
    return {
        ToString(AnalyticsKeys::SchoolUnlocked),
        {Entry(AnalyticsKeys::SchoolId, schoolId.Value()), Entry(AnalyticsKeys::Tier, _progressModel.AnalyticsTier())}};
}

// Carries the milestone's id alone, without school or tier.
ProgressionMilestonePayload ProgressionMilestonePayloadFactory::CreateTutorialStepCompleted(
    TutorialMilestoneEvent milestoneEvent) const {
    return {ToString(AnalyticsKeys::TutorialStepCompleted), {Entry(AnalyticsKeys::MilestoneId, milestoneEvent)}};
}

ProgressionMilestonePayload ProgressionMilestonePayloadFactory::CreateUpgradableItemProgress(AreaItemId id,
                                                                                             int level) const {
    // The level is used twice, as an entry and to look up the item's name, so the name key may
    // depend on the level. At level 3 the item gives four entries, and the school then adds its id
    // and tier, which makes six.
    const PayloadContext item{payload_context::AreaName(id.AreaId, _areas), Entry(AnalyticsKeys::Level, level),
                              Entry(AnalyticsKeys::ItemId, id.ItemId),
                              Entry(AnalyticsKeys::ItemName, _itemData->GetNameLocaKey(id, level))};
    return {ToString(AnalyticsKeys::ItemAreaUpgraded),
            AddRangeOverwrite(item, payload_context::School(_progressModel))};
}

}  // namespace homeroom
