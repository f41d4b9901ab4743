#include "app/savegame/save_failure_notice.h"

#include "app/application/application_service.h"
#include "platform/files/data_folder.h"
#include "platform/files/preferences.h"
#include "platform/loop/loop.h"
#include "platform/rx/observable.h"
#include "platform/text/format.h"
#include "platform/widgets/rich_text.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

/// A write held by a folder that does not answer never fails: the silence is looked for as play goes on.
constexpr TimeSpan SilenceCheck = TimeSpan::FromSeconds(1);

}  // namespace

void SaveFailureNotice::Initialize() {
    if (!_dataFolder) return;
    rx::Interval(SilenceCheck).Subscribe([this](int64_t) { HearSilence(); }).AddTo(_disposer);
}

void SaveFailureNotice::HearSilence() {
    if (!_dataFolder->Files().IsSilent() || !_applicationState.IsLevelInitialized().Value()) return;
    const TimeSpan now = _loop.Elapsed(Clock::Unscaled);
    if (_silenceToldAt && now - *_silenceToldAt < SilenceReminder) return;
    _silenceToldAt = now;
    _textBannerService.ShowBanner(
        text::Format(ScriptLocalization::DataFolderSilent(), widgets::EscapeTags(_dataFolder->Path())));
}

void SaveFailureNotice::OnSaved() {
    // The folder answers again: a silence to come is told at once.
    _silenceToldAt.reset();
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
