/*
 * Keeps the screen on and tracks whether a level is ready.
 */
#include "app/application/application_service.h"

#include "core/lifetime/disposer.h"
#include "platform/device/screen_saver.h"

namespace homeroom {

void ApplicationService::Initialize() {
    _screenSaver.SetKeepScreenOn(true);
}

void ApplicationService::NotifyLevelInitialized(IDisposer& levelContextDisposer) {
    // Set before the event fires, so a subscriber that reads the property already finds true.
    _isLevelInitialized.SetValue(true);
    _onLevelInitialized.OnNext();
    // The level's own disposer resets the flag, so no separate call is needed when the level ends.
    OnDisposal(levelContextDisposer, [this] { _isLevelInitialized.SetValue(false); });
}

}  // namespace homeroom
