/*
 * Turns an event envelope into a line of JSON and back; keys it does not know are skipped when
 * reading.
 */
#include "backend/event_hub/event_dto.h"

#include "platform/json/mapping.h"

namespace homeroom {

EventDto EventDto::FromLine(std::string_view line) {
    auto event = json::Deserialize<EventDto>(line, {.IgnoreUnknownKeys = true});
    json::Require(!event.EventId.empty(), "EventId is missing");
    return event;
}

std::string EventDto::ToLine() const {
    return json::Serialize(*this);
}

}  // namespace homeroom
