/*
 * Stores each published event in the cache and sends what waits there while the client is
 * available and the metadata is complete. A successful send deletes the event from the cache, and
 * a failed one puts it back with a higher retry count.
 */
#include "backend/event_hub/data_platform_event_queue.h"

#include "backend/event_hub/data_platform_config.h"
#include "backend/event_hub/data_platform_payload.h"
#include "backend/event_hub/event_cache.h"
#include "backend/event_hub/event_dto.h"
#include "backend/event_hub/event_hub_client.h"
#include "backend/event_hub/metadata_model.h"
#include "platform/base/guid.h"

namespace homeroom {

DataPlatformEventQueue::DataPlatformEventQueue(Deps deps) : Deps(deps) {
    _canSendMessages.Follow(rx::CombineLatest(_client.Available(), _metadata.Complete()).Select(std::logical_and()))
        .AddTo(_disposer);
    // Also runs when sending becomes impossible; SendCachedEvents checks the value itself.
    _canSendMessages.Subscribe([this] { SendCachedEvents(); }).AddTo(_disposer);
    rx::Timer(_config.MetadataCheckInterval).Subscribe([this] { _metadata.CheckComplete(); }).AddTo(_disposer);
}

void DataPlatformEventQueue::Publish(const IDataPlatformPayload& payload) {
    Publish(payload.GetEventName(), payload.ToJson());
}

void DataPlatformEventQueue::Publish(std::string_view eventName, const json::Value& payload) {
    EventDto event{.EventId = Guid::NewGuid().ToString(), .EventName = std::string(eventName), .Payload = payload};
    _metadata.Populate(event);
    // Cached before any attempt to send, so an event published too early waits here.
    _cache.AddOrUpdate(event);
    _metadata.CheckComplete();
    // Needed even after CheckComplete, which causes no change, and so no send, if sending was
    // possible already.
    SendCachedEvents();
}

void DataPlatformEventQueue::SendCachedEvents() {
    if (!_canSendMessages.Value()) return;
    for (EventDto& event : _cache.TakeEventsToSend()) {
        Send(event);
    }
}

void DataPlatformEventQueue::Send(EventDto& event) {
    // Repeated for each attempt, whereas Populate runs once, when the event is created.
    _metadata.UpdateEssential(event);
    const auto sending = _client.SendMessage(event);
    // Captures a copy, since the caller's event is gone when a later failure arrives; mutable lets
    // it raise the count.
    const auto onFailure = [this, event](const Error&) mutable {
        ++event.AmountOfSentRetries;
        _cache.AddOrUpdate(event);
    };
    sending.Subscribe([this, eventId = event.EventId] { _cache.Delete(eventId); }, onFailure).AddTo(_disposer);
}

}  // namespace homeroom
