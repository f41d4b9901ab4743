#pragma once

#include <string>

#include "platform/rx/property.h"

namespace homeroom {

namespace device {
class IAttribution;
class Reachability;
struct ApplicationInfo;
struct DeviceInfo;
}  // namespace device
namespace scene {
struct Camera;
}
class EventHubClient;
class IFPSService;
class InstallationDataStore;
class IPerformanceMetricProvider;
class IPlayerPrefs;
class IpStackGeoClient;
class Loop;
struct EventDto;

struct MetadataModelDeps {
    InstallationDataStore& _installation;
    IpStackGeoClient& _geoClient;
    EventHubClient& _eventHubClient;
    const device::DeviceInfo& _device;
    const device::ApplicationInfo& _application;
    const device::Reachability& _reachability;
    device::IAttribution& _attribution;
    const scene::Camera& _camera;
    IPlayerPrefs& _playerPrefs;
    IFPSService& _fpsService;
    IPerformanceMetricProvider& _performanceMetricProvider;
    Loop& _loop;
    IDisposer& _disposer;
};

/// Fills in what every event says about the installation, the device and the player.
/// assets/documents/privacy.html tells the player what that is.
class MetadataModel final : private MetadataModelDeps {
public:
    using Deps = MetadataModelDeps;
    explicit MetadataModel(Deps deps);

    /// Whether the essential values were all known at the last check. Nothing is sent before.
    rx::ReadOnlyProperty<bool> Complete() const { return _complete; }
    void CheckComplete();

    /// For a new event: it takes the next sequence number.
    void Populate(EventDto& event);
    /// Writes the essential values that are known by now, and tells whether those are all.
    bool UpdateEssential(EventDto& event) const;

private:
    bool NeedsCountryCode() const;
    void PopulateDevice(EventDto& event) const;
    std::string OrUnknownCountry(std::string code) const;

    rx::Property<bool> _complete;
};

}  // namespace homeroom
