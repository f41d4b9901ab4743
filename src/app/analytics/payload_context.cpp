/*
 * Turns area configuration and player progress into the text entries that describe where an event
 * took place.
 */
#include "app/analytics/payload_context.h"

#include "extensions/dictionary_extensions.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

namespace payload_context {

PayloadContext::value_type AreaName(AreaId id, const SchoolAreasConfig& areas) {
    return Entry(AnalyticsKeys::AreaId, areas.AreaDescriptionById(id).NameTerm);
}

// The first Value reads the school that is current at this moment, the second unwraps its id. A
// payload built before a change of school keeps the old one.
PayloadContext School(const IProgressModel& progress) {
    return {Entry(AnalyticsKeys::SchoolId, progress.CurrentSchoolId().Value().Value()),
            Entry(AnalyticsKeys::Tier, progress.AnalyticsTier())};
}

// The three keys AreaId, SchoolId and Tier differ, so the school's entries add to the area's name
// and replace nothing.
PayloadContext Area(AreaId id, const SchoolAreasConfig& areas, const IProgressModel& progress) {
    return AddRangeOverwrite(PayloadContext{AreaName(id, areas)}, School(progress));
}

}  // namespace payload_context

}  // namespace homeroom
