/*
 * Turns the fields of each event into the JSON object that describes it. The keys are spelled out
 * here, so renaming a field does not change what is sent.
 */
#include "backend/event_hub/payloads.h"

#include "platform/json/mapping.h"

namespace homeroom {

// The mediation data is optional and goes through `json::Write`, while the plain fields are handed
// over as they are.
json::Value AdWatchedPayload::ToJson() const {
    return json::Object{{"Success", Success},
                        {"ReasonForAd", ReasonForAd},
                        {"MediationInformation", json::Write(MediationInformation)}};
}

json::Value CloudSaveSyncPayload::ToJson() const {
    return json::Object{{"Succeeded", Succeeded}, {"Context", Context}};
}

json::Value PrivacyStateChangedPayload::ToJson() const {
    return json::Object{{"Regulation", Regulation}, {"State", State}, {"Context", Context}};
}

json::Value UiInteractionPayload::ToJson() const {
    return json::Object{
        {"ParentElement", ParentElement}, {"UserInteractionElement", UserInteractionElement}, {"Context", Context}};
}

}  // namespace homeroom
