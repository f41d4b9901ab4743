/*
 * Starts the social SDK, or just activates the app if the SDK is already running, and ties the
 * game's time scale to whether the game is visible.
 */
#include "app/analytics/social_sdk_service.h"

#include "app/preferences/player_prefs.h"
#include "platform/base/info_log.h"
#include "platform/device/device_info.h"
#include "platform/device/telemetry.h"
#include "platform/loop/loop.h"

namespace homeroom {

void SocialSdkService::Initialize() {
    if (_social.IsInitialized()) return _social.ActivateApp();

    const rx::Subject<> initialized;
    const rx::Subject<bool> gameShown;
    // Both subscriptions are made before the SDK starts, so an early callback is not missed. The
    // disposer ends them, so a late callback no longer reaches this object.
    initialized.Subscribe([this] { OnInitialized(); }).AddTo(_disposer);
    gameShown.Subscribe([this](bool isGameShown) { _loop.SetTimeScale(isGameShown ? 1 : 0); }).AddTo(_disposer);
    _social.Initialize([initialized] { initialized.OnNext(); }, [gameShown](bool shown) { gameShown.OnNext(shown); });
}

void SocialSdkService::OnInitialized() {
    // The callback alone does not prove success, so the state is checked before the SDK is used.
    if (!_social.IsInitialized()) return info_log::Write("Failed to initialize the social SDK");

    // Consent is passed on before the activation, so the flag is already set when the app is
    // activated.
    _social.SetAdvertiserTrackingEnabled(_playerPrefs.GdprConsentProvided());
    _social.ActivateApp();
}

void SocialSdkAdTrackingAuthorizationWrapper::SetAdTrackingEnabled(bool enabled) {
    if (_device.Platform == device::RuntimePlatform::IPhonePlayer) _social.SetAdvertiserTrackingEnabled(enabled);
}

}  // namespace homeroom
