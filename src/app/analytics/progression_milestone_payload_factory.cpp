#include "app/analytics/progression_milestone_payload_factory.h"

#include "platform/json/mapping.h"

namespace homeroom {

json::Value ProgressionMilestonePayload::ToJson() const {
    return json::Object{{"ProgressionMilestone", ProgressionMilestone}, {"Context", json::Write(Context)}};
}

}  // namespace homeroom
