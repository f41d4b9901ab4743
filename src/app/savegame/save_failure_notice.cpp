#include "app/savegame/save_failure_notice.h"

#include "app/application/application_service.h"
#include "platform/files/preferences.h"
#include "platform/loop/loop.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

void SaveFailureNotice::OnSaved() {
    _failingSince.reset();
    _isTold = false;
    if (!_preferences.IsUnread() || _isToldOfPreferences || !_applicationState.IsLevelInitialized().Value()) return;
    _isToldOfPreferences = true;
    _textBannerService.ShowBanner(ScriptLocalization::PreferencesNotSaved());
}

void SaveFailureNotice::OnFailed() {
    const TimeSpan now = _loop.Elapsed(Clock::Unscaled);
    if (!_failingSince) _failingSince = now;
    // Without a level the banner has nobody to show it, so it waits for the next failure.
    if (_isTold || now - *_failingSince < Patience || !_applicationState.IsLevelInitialized().Value()) return;
    _isTold = true;
    _textBannerService.ShowBanner(ScriptLocalization::SavingFails());
}

}  // namespace homeroom
