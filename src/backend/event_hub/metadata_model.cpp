/*
 * Fills events with what is known about device, installation and player, and keeps in `_complete`
 * whether the essential part of that is available. The constructor notes the installation, starts
 * a country lookup if one is due, and checks for completeness; the lookup's answer leads to
 * another check. `Populate` and the check share `UpdateEssential`, so both go by the same fields.
 */
#include "backend/event_hub/metadata_model.h"

#include "app/benchmark/performance_metrics.h"
#include "app/preferences/player_prefs.h"
#include "backend/event_hub/event_dto.h"
#include "backend/event_hub/event_hub_client.h"
#include "backend/event_hub/installation_data_store.h"
#include "backend/event_hub/ip_stack_geo_client.h"
#include "extensions/app_store_helper.h"
#include "platform/device/device_info.h"
#include "platform/device/reachability.h"
#include "platform/device/telemetry.h"
#include "platform/loop/loop.h"
#include "platform/scene/camera.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

constexpr TimeSpan TimeUntilCountryCodeUpdate = TimeSpan::FromDays(2);
/// The hub is told this language, whichever is played.
constexpr const char* ReportedLanguage = "en";

std::string OperatingSystemOf(device::RuntimePlatform platform) {
    return platform == device::RuntimePlatform::IPhonePlayer ? "iOS" : ToString(platform);
}

}  // namespace

MetadataModel::MetadataModel(Deps deps) : Deps(deps) {
    // Must come before `NeedsCountryCode`, which needs the update time that this call fills in for
    // a known country.
    _installation.NoteInstallation(_application.Version, _loop.UtcNow());
    if (_geoClient.IsOn() && NeedsCountryCode()) {
        // If the stream ends without a code, nothing is stored, and the next run asks again. The
        // callback uses `this`, so the subscription is given to the disposer.
        _geoClient.GetCountryCode()
            .Subscribe([this](const std::string& code) {
                _installation.NoteCountry(code, _loop.UtcNow());
                CheckComplete();
            })
            .AddTo(_disposer);
    }
    // Needed even with a lookup under way: a country known from an earlier run can make the model
    // complete at once.
    CheckComplete();
}

void MetadataModel::CheckComplete() {
    // A throwaway event, so that checking does not use up a sequence number as `Populate` would.
    EventDto probe;
    _complete.SetValue(UpdateEssential(probe));
}

void MetadataModel::Populate(EventDto& event) {
    UpdateEssential(event);
    PopulateDevice(event);
    // Each call takes a number, so populating an event twice leaves a gap in the sequence.
    event.SequenceNumber = _installation.TakeSequenceNumber();
    event.InstallationClientTimeUtc = _installation.InstallTime();
    // Without a status the field stays null, which says unknown rather than not organic.
    if (const auto status = _playerPrefs.Organic(); status && !status->empty()) {
        event.OrganicAttribution = *status == "Organic";
    }
    event.AppId = AppStoreHelper::AppStoreId(_device, _application);
    event.SavegameId = _playerPrefs.SavegameId();
    event.MobileAdvertiserId = _playerPrefs.AdvertisingId();
    event.TechnicalHealth = json::Object{{"FramesPerSecond", _fpsService.CurrentFramesPerSecond().Value()},
                                         {"AllocatedRamMb", _performanceMetricProvider.GetRamUsageMb()}};
    event.HasNetworkConnectivity = _eventHubClient.Available().Value();
}

bool MetadataModel::UpdateEssential(EventDto& event) const {
    bool isComplete = true;
    const auto update = [&isComplete](auto& field, const std::string& value) {
        // An empty value leaves the field alone, so an optional one such as `BackendPlayerId`
        // stays null instead of becoming an empty text.
        if (!value.empty()) field = value;
        // Notes the gap and goes on, so the fields after a missing one are still filled.
        isComplete = isComplete && !value.empty();
    };
    update(event.AttributionId, _attribution.InstallationId());
    // The hub knows a player by the savegame.
    update(event.BackendPlayerId, _playerPrefs.SavegameId().value_or(""));
    update(event.AppVersionCurrent, _application.Version);
    update(event.DeviceId, _device.UniqueIdentifier);
    update(event.BundleIdentifier, _application.Identifier);
    update(event.OperatingSystem, OperatingSystemOf(_device.Platform));
    update(event.CountryCode, OrUnknownCountry(_installation.CountryCode()));
    update(event.CurrentCountryCode, OrUnknownCountry(_installation.CurrentCountryCode()));
    update(event.AppVersionAtInstall, _installation.VersionAtInstall());
    return isComplete;
}

bool MetadataModel::NeedsCountryCode() const {
    // The order matters: `value()` throws without a time, and is reached only if a country is
    // stored. A code noted on Monday at noon is due again from Wednesday at noon.
    return _installation.CountryCode().empty() ||
           _loop.UtcNow() >= _installation.LastCountryCodeUpdateTime().value() + TimeUntilCountryCodeUpdate;
}

void MetadataModel::PopulateDevice(EventDto& event) const {
    event.DeviceLanguage = event.GameLanguage = ReportedLanguage;
    event.OperatingSystemVersion = _device.OperatingSystem;
    event.DeviceModel = _device.Model;
    event.DeviceResolution = text::Format("{0}x{1}", _camera.Viewport.x, _camera.Viewport.y);
    event.RamSizeMegabytes = _device.SystemMemoryMb;
    event.CurrentClientTimeUtc = _loop.UtcNow();
    event.CurrentClientTimeZone = _device.TimeZoneName;
    event.OnWifi = _reachability.State() == device::ReachabilityState::ReachableViaLocalAreaNetwork;
}

// With geolocation off no code will ever come, and events must not wait for one.
std::string MetadataModel::OrUnknownCountry(std::string code) const {
    // With geolocation on, an empty code stays empty and keeps the model incomplete until the
    // lookup answers.
    return code.empty() && !_geoClient.IsOn() ? std::string(IpStackGeoClient::UnknownCountryCode) : code;
}

}  // namespace homeroom
