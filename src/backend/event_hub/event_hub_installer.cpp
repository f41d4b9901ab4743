/*
 * Chooses what stands behind `IDataPlatformSdk`, depending on whether the services configuration
 * has an event hub. With one, the event queue is bound along with the classes for tokens, posting,
 * metadata and caching; without one, none of these are bound.
 */
#include "backend/event_hub/event_hub_installer.h"

#include "backend/backend_loggers.h"
#include "backend/event_hub/data_platform_config.h"
#include "backend/event_hub/data_platform_event_queue.h"
#include "backend/event_hub/endpoint_fetcher.h"
#include "backend/event_hub/event_cache.h"
#include "backend/event_hub/event_hub_client.h"
#include "backend/event_hub/installation_data_store.h"
#include "backend/event_hub/ip_stack_geo_client.h"
#include "backend/event_hub/metadata_model.h"
#include "backend/services_config.h"
#include "extensions/binding_extensions.h"

namespace homeroom {
namespace {

// Lets callers publish without asking whether there is a hub.
class DisabledDataPlatformSdk final : public IDataPlatformSdk {
public:
    void Publish(const IDataPlatformPayload&) override {}
    void Publish(std::string_view, const json::Value&) override {}
};

}  // namespace

void InstallEventHub(di::Container& container) {
    // Resolved on the spot, so `ServicesConfig` must be bound before this function runs.
    if (!container.Resolve<ServicesConfig>().HasEventHub()) {
        container.Bind<DisabledDataPlatformSdk>().As<IDataPlatformSdk>();
        return;
    }
    BindConfig<DataPlatformConfig>(container, "config/backend/event_hub.json");
    container.Bind<DataPlatformLogger>();
    container.Bind<EndpointFetcher>();
    container.Bind<EventHubClient>();
    container.Bind<InstallationDataStore>();
    container.Bind<IpStackGeoClient>();
    container.Bind<MetadataModel>();
    container.Bind<EventCache>();
    // Created without waiting for a first use, so the queue exists even if nobody has published
    // yet.
    container.Bind<DataPlatformEventQueue>().As<IDataPlatformSdk>().NonLazy();
}

}  // namespace homeroom
