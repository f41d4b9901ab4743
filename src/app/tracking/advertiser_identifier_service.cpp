/*
 * Asks the device for its advertising identifier and remembers the last one it gave. The stored
 * value is loaded at construction; Initialize then writes changes back to the preferences and asks
 * the device once, and later requests take the same path.
 */
#include "app/tracking/advertiser_identifier_service.h"

#include "app/preferences/player_prefs.h"
#include "platform/device/tracking.h"

namespace homeroom {

Promise<std::string> MobileAdIdService::GetAdId() {
    return Promise<std::string>::Create([this](const Resolver<std::string>& resolver) {
        _tracking.RequestAdvertisingIdentifier([resolver](const device::AdvertisingIdentifier& answer) {
            // An empty identifier is rejected even when tracking is allowed, with the device's own
            // message in the error.
            if (answer.TrackingEnabled && !answer.Id.empty()) return resolver.Resolve(answer.Id);
            resolver.Reject(MakeError(text::Format("trackingIsEnabled {0}; id = {1}; msg = {2}", answer.TrackingEnabled,
                                                   answer.Id, answer.Error)));
        });
    });
}

AdvertiserIdentifierService::AdvertiserIdentifierService(Deps deps)
    : Deps(deps), _advertisingId(_playerPrefs.AdvertisingId()) {}

void AdvertiserIdentifierService::Initialize() {
    _advertisingId.Subscribe([this](const std::string& id) { _playerPrefs.SetAdvertisingId(id); }).AddTo(_disposer);
    GetAdvertisementIdentifierAsync();
}

Promise<std::string> AdvertiserIdentifierService::GetAdvertisementIdentifierAsync() {
    const auto keep = [this](const std::string& id) {
        // An empty answer must not wipe the identifier kept from before.
        if (!id.empty()) _advertisingId.SetValue(id);
    };
    return _mobileAdIdService.GetAdId().TiedTo(_disposer).Then(keep, [] {});
}

}  // namespace homeroom
