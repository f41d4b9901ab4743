/*
 * Uploads savegames to the cloud one at a time and holds back those that conflict with what is
 * stored there. Save goes through Upload, which compares the cloud's head with the local savegame
 * unless that was already cleared, and then sends with the stored version; ForceUpload skips the
 * comparison and sends no version. A check sets the state to Cleared or Conflict, and a changed
 * BrenloxId, a changed version or a forced upload sets it back to Unverified. Adopting a
 * download's version can be undone until a level starts.
 */
#include "backend/cloud_save/cloud_save_saver.h"

#include "app/application/application_service.h"
#include "app/network/network_connection_service.h"
#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_start_guard.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/savegame_meta_data.h"
#include "backend/cloud_save/tessaro_savegame_service.h"
#include "backend/identity/velomar_installation_service.h"
#include "core/events/dispatcher.h"
#include "core/logging/savegame_logger.h"
#include "platform/text/strings.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

using enum CloudSaveConflictState;

Promise<> Refuse(CloudSaveUploadError reason) {
    return Promise<>::Reject(MakeError<CloudSaveUploadException>(reason));
}

}  // namespace

// The scheduler is made after its savers, so these flags are set by the time it saves on pause and quit.
CloudSaveSaver::CloudSaveSaver(Deps deps) : Deps(deps) {
    _dispatcher.OnApplicationPause().Subscribe([this](bool paused) { _isPausing = paused; }).AddTo(_disposer);
    _dispatcher.OnApplicationQuit().Subscribe([this] { _isQuitting = true; }).AddTo(_disposer);
    _installationService.BrenloxId().Changes().Subscribe([this] { ResetConflictState(); }).AddTo(_disposer);
    _startGuard.OnReplacementRefused()
        .Subscribe([this](bool playsOwnSchool) {
            // Only a download has a version from before it; another replacement is no business of the cloud's. A new
            // game in place of the player's school is told of by the guard instead.
            _isRefusedDownloadToBeTold = _versionBeforeAdoption.has_value() && playsOwnSchool;
            RestoreVersionBeforeAdoption();
        })
        .AddTo(_disposer);
    _applicationState.OnLevelInitialized().Subscribe([this] { OnLevelStarted(); }).AddTo(_disposer);
}

// The outcome is not passed to the caller. A refusal, such as an upload already under way, is
// expected and not logged here.
void CloudSaveSaver::Save(const ISavegame& savegame) {
    Upload(savegame).Handle([this](const Error& error) {
        if (!ErrorAs<CloudSaveUploadException>(error)) LogFailure(error);
    });
}

rx::Observable<bool> CloudSaveSaver::NeedsAttention() const {
    // A conflict found earlier is kept while offline and asks for attention again once the
    // connection is back.
    return rx::CombineLatest(_networkConnectionService.IsConnected(), _conflictState)
        .Select([](bool isConnected, CloudSaveConflictState state) { return isConnected && state == Conflict; });
}

Promise<> CloudSaveSaver::Upload(const ISavegame& savegame) {
    if (const auto reason = ReasonToRefuse()) return Refuse(*reason);
    // Conflict lasts until a reset, so later saves are refused without asking the server again.
    if (_conflictState.Value() == Conflict) return Refuse(CloudSaveUploadError::ConflictDetected);

    const auto metadata = SavegameMetaDataDto::Of(savegame);
    // The JSON is made now, so changes to the savegame during the check do not reach the upload.
    // The version is read only when sending.
    const auto send = [this, json = SavegameFormat::ToStorable(savegame), metadata] {
        return Send(json, metadata.ToJsonText(), _versionStorage.Get());
    };
    return Exclusively([&] { return CheckForConflict(metadata.Id).ThenContinueWith(send); });
}

Promise<> CloudSaveSaver::ForceUpload(const ISavegame& savegame) {
    if (const auto reason = ReasonToRefuse()) return Refuse(*reason);

    const std::string metadata = SavegameMetaDataDto::Of(savegame).ToJsonText();
    // A known conflict does not stop this upload. Once it succeeds the state is Unverified, so the
    // next ordinary upload checks the cloud again.
    return Exclusively([&] { return Send(SavegameFormat::ToStorable(savegame), metadata, std::nullopt); })
        .Then([this] { ResetConflictState(); }, [this](const Error& error) { LogFailure(error); });
}

void CloudSaveSaver::AdoptCloudSaveVersion(int version) {
    // With 7 stored and a download of version 9, 7 is kept here and comes back if the download is
    // refused.
    _versionBeforeAdoption = _versionStorage.Get();
    _versionStorage.Store(version);
    ResetConflictState();
}

void CloudSaveSaver::RestoreVersionBeforeAdoption() {
    if (!_versionBeforeAdoption) return;
    // A running upload may not have read the stored version yet, so the restore waits until
    // Exclusively has finished.
    if (_isUploading) {
        _isRestoreDue = true;
        return;
    }
    _isRestoreDue = false;
    // The exchange empties the kept version, which makes a second call return at the first line.
    _versionStorage.Store(*std::exchange(_versionBeforeAdoption, std::nullopt));
    ResetConflictState();
}

// A restore that still waits for an upload keeps its version here. The banner is held back until a
// level has been initialized.
void CloudSaveSaver::OnLevelStarted() {
    // A download that plays has been taken: a later replacement that is refused must not bring back a stale version.
    if (!_isRestoreDue) _versionBeforeAdoption.reset();
    if (std::exchange(_isRefusedDownloadToBeTold, false)) {
        _textBannerService.ShowBanner(ScriptLocalization::DownloadedSavegameUnusable());
    }
}

// A pause ends when the application resumes, whereas quitting is not taken back.
std::optional<CloudSaveUploadError> CloudSaveSaver::ReasonToRefuse() const {
    if (_isUploading) return CloudSaveUploadError::UploadInProgress;
    if (_isPausing || _isQuitting) return CloudSaveUploadError::ApplicationPausingOrQuitting;
    return std::nullopt;
}

Promise<> CloudSaveSaver::Exclusively(const std::function<Promise<>()>& upload) {
    // Set before the call, so that an upload that settles at once still leaves the flag false.
    _isUploading = true;
    return Promise<>::Create([&](const Resolver<>& resolver) { upload().Forward(resolver); }).Finally([this] {
        _isUploading = false;
        // The flag has to be down by now, or the restore would put itself off again.
        if (_isRestoreDue) RestoreVersionBeforeAdoption();
    });
}

Promise<> CloudSaveSaver::CheckForConflict(const std::string& savegameId) {
    // One cleared check serves later uploads until the state is reset.
    if (_conflictState.Value() == Cleared) return Promise<>::Resolve();

    const auto judge = [this, savegameId, resetCount = _resetCount](const CloudSaveHeadDto& head) {
        // A reset during the request makes the counts differ, say 3 against 4. The answer is then
        // ignored, the state stays Unverified and this upload is refused.
        if (resetCount == _resetCount) _conflictState.SetValue(IsInConflict(savegameId, head) ? Conflict : Cleared);
        return _conflictState.Value() == Cleared ? Promise<>::Resolve()
                                                 : Refuse(CloudSaveUploadError::ConflictDetected);
    };
    return _savegameService.GetMetaData().ThenContinueWith(judge);
}

bool CloudSaveSaver::IsInConflict(const std::string& savegameId, const CloudSaveHeadDto& head) const {
    const CloudSaveMetaDataDto& cloud = head.MetaDataDto;
    // With no savegame, no positive version or no metadata in the cloud, there is nothing to
    // conflict with.
    if (!head.SavegameExists || cloud.SavegameVersion <= 0 || text::IsBlank(cloud.MetaData)) return false;

    const auto remote = SavegameMetaDataDto::Of(head);
    if (!remote) _logger.Error("[CloudSave] The cloud savegame's metadata cannot be read, which counts as a conflict");
    // The same id is not enough: a cloud at version 9 with 7 stored here is a conflict too.
    return !remote || remote->Id != savegameId || cloud.SavegameVersion != _versionStorage.Get();
}

Promise<> CloudSaveSaver::Send(const std::string& savegameJson, const std::string& metadata,
                               std::optional<int> version) {
    // Callers need only success or failure, so the service's result is dropped.
    return _savegameService.UploadSavegame(savegameJson, metadata, version)
        .Handle([this](const Error& error) { LogFailure(error); })
        .ThenSelect([] {});
}

void CloudSaveSaver::LogFailure(const Error& error) const {
    _logger.Error("[CloudSave] Failed! {0}", MessageOf(error));
}

void CloudSaveSaver::ResetConflictState() {
    // The count lets a check still under way notice that its answer is out of date.
    ++_resetCount;
    _conflictState.SetValue(Unverified);
}

}  // namespace homeroom
