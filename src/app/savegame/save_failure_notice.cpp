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

/// A write held by a folder that does not answer never fails: the silence is looked for as play goes on, and so is the
/// time to tell again of saves that keep failing, whose reports come a frame or two apart from one round to the next.
constexpr TimeSpan Check = TimeSpan::FromSeconds(1);

}  // namespace

void SaveFailureNotice::Initialize() {
    rx::Interval(Check)
        .Subscribe([this](int64_t) {
            RemindOfFailures();
            if (_dataFolder) HearSilence();
        })
        .AddTo(_disposer);
}

void SaveFailureNotice::HearSilence() {
    if (!_dataFolder->Files().IsSilent() || !_applicationState.IsLevelInitialized().Value() || IsLost()) return;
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
    _failureToldAt.reset();
    TellOfUnreadableFilesKept();
    if (!_preferences.IsUnread() || _isToldOfPreferences || !_applicationState.IsLevelInitialized().Value()) return;
    _isToldOfPreferences = true;
    _textBannerService.ShowBanner(ScriptLocalization::PreferencesNotSaved());
}

void SaveFailureNotice::OnFailed() {
    const TimeSpan now = _loop.Elapsed(Clock::Unscaled);
    if (!_failingSince) _failingSince = now;
    // Without a level the banner has nobody to show it, so it waits for the next failure.
    if (_failureToldAt || now - *_failingSince < Patience || !_applicationState.IsLevelInitialized().Value() ||
        IsLost()) {
        return;
    }
    TellOfFailures(now);
}

void SaveFailureNotice::OnSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    _isToldWhileSuspended = false;
    // Saving resumes with a save, whose outcome comes before anything is told again.
    if (!isSuspended && _failureToldAt) _failureToldAt = _loop.Elapsed(Clock::Unscaled);
}

void SaveFailureNotice::RemindOfFailures() {
    if (!_failingSince || !_applicationState.IsLevelInitialized().Value() || IsLost()) return;
    const TimeSpan now = _loop.Elapsed(Clock::Unscaled);
    if (_isSuspended) {
        // Nothing is tried while saving is suspended, so no failure comes to tell: one that has come, and not been
        // told yet, is told once its patience has passed, and one told already once more, as what it is now.
        if (_isToldWhileSuspended) return;
        if (now - _failureToldAt.value_or(*_failingSince) >= (_failureToldAt ? FailureReminder : Patience)) {
            TellOfFailures(now);
        }
        return;
    }
    // Saves go on failing until one comes through.
    if (_failureToldAt && now - *_failureToldAt >= FailureReminder) TellOfFailures(now);
}

void SaveFailureNotice::TellOfFailures(TimeSpan now) {
    _failureToldAt = now;
    if (!_isSuspended) return _textBannerService.ShowBanner(ScriptLocalization::SavingFails());
    _isToldWhileSuspended = true;
    _textBannerService.ShowBanner(ScriptLocalization::SavingFailedUntilTutorialEnds());
}

bool SaveFailureNotice::IsLost() const {
    return _dataFolder && _dataFolder->LostTo();
}

// --- Files that could not be read.

void SaveFailureNotice::TellOfUnreadableFilesKept() {
    // Without a level the banner has nobody to show it, so the names wait in the folder for the next save.
    if (!_dataFolder || !_applicationState.IsLevelInitialized().Value()) return;
    const std::vector<files::DataFolder::KeptUnreadable> kept = _dataFolder->TakeKeptUnreadable();
    if (kept.empty()) return;
    if (kept.size() == 1) {
        return _textBannerService.ShowBanner(
            text::Format(ScriptLocalization::UnreadableFileKept(), kept.front().Name, kept.front().Kept));
    }
    // All in one banner, for each would take the place of the one before, and a short one: it names the folder where
    // they are kept, and the log names each with its kept name.
    _textBannerService.ShowBanner(
        text::Format(ScriptLocalization::UnreadableFilesKept(), kept.size(), widgets::EscapeTags(_dataFolder->Path())));
}

// ---

}  // namespace homeroom
