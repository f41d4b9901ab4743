/*
 * Converts a UI interaction into an analytics payload, with parent and element as names.
 */
#include "backend/cloud_save_ui/ui_interaction_event_bus.h"

#include "app/analytics/analytics_bus.h"
#include "backend/event_hub/payloads.h"

namespace homeroom {

void UiInteractionEventBus::Publish(const UiInteraction& interaction) {
    json::Value context;
    // Without a reason the context stays a default JSON value, with no "Reason" key.
    if (interaction.Reason) context = json::Object{{"Reason", *interaction.Reason}};
    _analyticsBus.Publish(UiInteractionPayload(ToString(interaction.Parent), ToString(interaction.Element), context));
}

}  // namespace homeroom
