/*
 * Starts attribution, turns its raw callbacks into streams and sends events once the start is
 * done. The tracker parses the callback text, and the service picks the organic status out of it
 * for the player preferences. The provider watches the service's flag and drops events until it is
 * set.
 */
#include "app/analytics/attribution_service.h"

#include <algorithm>

#include "app/preferences/player_prefs.h"
#include "platform/device/device_info.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

constexpr std::string_view OrganicStatusKey = "af_status";
constexpr std::string_view TestingKey = "for_testing";

}  // namespace

void AttributionCallbackTracker::OnConversionData(const std::string& data) {
    // Logged before parsing, so the raw text is on record even if it turns out not to be valid
    // JSON.
    _attribution.Log("onConversionDataSuccess", data);
    _conversionData.OnNext(json::Parse(data));
}

void AttributionCallbackTracker::OnConversionError(const std::string& error) {
    // The error text goes to the log only; subscribers just learn that the call failed.
    _attribution.Log("onConversionDataFail", error);
    _conversionFailed.OnNext();
}

void AttributionCallbackTracker::OnAppOpenData(const std::string& data) {
    _attribution.Log("onAppOpenAttribution", data);
    _appOpenData.OnNext(json::Parse(data));
}

void AttributionCallbackTracker::OnAppOpenError(const std::string& error) {
    _attribution.Log("onAppOpenAttributionFailure", error);
    _appOpenFailed.OnNext();
}

void AttributionService::Initialize() {
    // Debug mode and the user id are set before `Start`, so they are in place when attribution
    // begins.
    _attribution.SetDebug(_application.IsDebugBuild);
    _attribution.SetCustomerUserId(_device.UniqueIdentifier);
    _attribution.Initialize(_config.DevKey, _config.ItunesAppId, _callbacks);
    _attribution.Start();
    // Subscribing after `Start` loses nothing, because the streams replay their last value.
    rx::Merge(_callbacks.OnConversionDataSuccess(), _callbacks.OnAppOpenAttribution())
        .Subscribe([this](const json::Value& data) { StoreOrganicStatus(data); })
        .AddTo(_disposer);
    // Set last, since this opens the way for `TrackEvent`.
    _initialized.SetValue(true);
}

void AttributionService::StoreOrganicStatus(const json::Value& data) {
    const json::Value* status = data.Find(OrganicStatusKey);
    // Data without a text status leaves the stored value as it was.
    if (status && status->IsString()) _playerPrefs.SetOrganic(status->AsString());
}

void AttributionAnalyticsProvider::TrackEvent(std::string_view eventName,
                                              std::optional<device::EventParameters> metadata) {
    if (!_attributionService.Initialized().Value()) return;

    // Only missing metadata gets the success marker. An empty list that the caller passes stays
    // empty here.
    auto parameters = std::move(metadata).value_or(device::EventParameters{{"af_success", "true"}});
    // A caller's own testing entry wins; it is neither replaced nor sent twice.
    if (std::ranges::none_of(parameters, [](const auto& parameter) { return parameter.first == TestingKey; })) {
        parameters.emplace_back(TestingKey, text::ToString(_application.IsDebugBuild));
    }
    _attribution.SendEvent(eventName, parameters);
}

}  // namespace homeroom
