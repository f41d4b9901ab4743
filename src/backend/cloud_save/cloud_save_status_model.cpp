/*
 * Compares the savegame on this device with the cloud's, then carries out the player's choice
 * between them. A check goes through connection, installation, account link, metadata and download
 * before it compares, and each later step reads members that the earlier ones filled. The download
 * stays in memory after the check, and `ReplaceLocal` works from that copy, so it needs a check to
 * have run first. Failures of the steps are narrowed to one `CloudSaveError` each before they
 * reach the observer.
 */
#include "backend/cloud_save/cloud_save_status_model.h"

#include "app/network/network_connection_service.h"
#include "app/savegame/meta_data_savegame.h"
#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/savegame/savegame_storage_model.h"
#include "backend/cloud_save/cloud_save_saver.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/tessaro_savegame_service.h"
#include "backend/event_hub/data_platform_sdk.h"
#include "backend/event_hub/payloads.h"
#include "backend/identity/velomar_account_link_service.h"
#include "backend/identity/velomar_installation_service.h"
#include "backend/platform_sign_in/device_platform_auth_service.h"
#include "core/logging/savegame_logger.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

using enum CloudSaveError;

Error SyncError(CloudSaveError error) {
    return MakeError<CloudSaveSyncException>(error);
}

// Covers only the step that is passed in. A `Do` chained after it stays outside the catch, so an
// exception thrown there keeps its own code. The step's original error is dropped, and the log in
// `RunCheck` shows just the replacement.
template <class T>
rx::Observable<T> FailingAs(CloudSaveError error, const rx::Observable<T>& step) {
    return step.Catch([error](const Error&) { return rx::Throw<T>(SyncError(error)); });
}

void Succeed(const rx::Observer<>& observer) {
    observer.OnNext({});
    observer.OnCompleted();
}

// The disposable that is returned is empty, which is why ending a subscription leaves the work
// running.
rx::Observable<> ForEachSubscription(std::function<void(const rx::Observer<>&)> run) {
    return rx::Create<Unit>([run = std::move(run)](const rx::Observer<>& observer) {
        run(observer);
        return rx::Disposable();
    });
}

}  // namespace

rx::Observable<> CloudSaveStatusModel::InitializeCloudSave() {
    return ForEachSubscription([this](const rx::Observer<>& observer) { RunCheck(observer); });
}

rx::Observable<> CloudSaveStatusModel::TakeLocal() {
    return ForEachSubscription([this](const rx::Observer<>& observer) {
        // The metadata is copied when the upload starts, because a check may replace the member
        // before it ends. Every rejection reaches the observer as `UploadFailed`, whatever its
        // reason.
        _saver.ForceUpload(_savegame).TiedTo(_disposer).Then(
            [this, observer, metaData = _localMetaData] {
                Succeed(observer);
                Publish(CloudSaveDecision::Upload, true, metaData);
            },
            [this, observer, metaData = _localMetaData] {
                observer.OnError(SyncError(UploadFailed));
                Publish(CloudSaveDecision::Upload, false, metaData);
            });
    });
}

rx::Observable<> CloudSaveStatusModel::TakeRemote(const SavegameMetaDataDto& shown) {
    return ForEachSubscription([this, shown](const rx::Observer<>& observer) { ReplaceLocal(shown, observer); });
}

void CloudSaveStatusModel::RunCheck(const rx::Observer<>& observer) {
    // Ends the earlier check before anything else, since both would write the same status,
    // metadata and download members.
    _check.Reset();
    _status.SetValue(CloudSaveStatus::Syncing);
    if (const auto fault = ConnectionFault()) {
        _status.SetValue(CloudSaveStatus::Error);
        return observer.OnError(SyncError(*fault));
    }

    // The steps are lambdas so that each starts only once the one before has delivered. The order
    // matters: `TryGetRemoteSavegame` reads what `GetMetaData` stored, and `UpdateCloudSaveStatus`
    // needs the results of both.
    FailingAs(NoBrenloxId, _installationService.Install().ToObservable())
        .SelectMany([this] { return FailingAs(NoAccountLinked, _accountLinkService.LinkAccounts()); })
        .SelectMany([this] { return GetMetaData(); })
        .SelectMany([this] { return TryGetRemoteSavegame(); })
        .Do([this] { UpdateCloudSaveStatus(); })
        .Subscribe([observer] { Succeed(observer); },
                   [this, observer](const Error& error) {
                       _logger.Error("[CloudSave] {0}", MessageOf(error));
                       observer.OnError(error);
                   })
        .AddTo(_check);
}

rx::Observable<> CloudSaveStatusModel::GetMetaData() {
    // Taken anew for each check, so that the comparison uses the current play time and the version
    // stored last.
    _localMetaData = SavegameMetaDataModel::Local(_savegame, _versionStorage.Get());
    return FailingAs(RemoteSavegameMetaDataInvalid, _savegameService.GetMetaData().ToObservable())
        .Do([this](const CloudSaveHeadDto& head) {
            _remoteMetaData = SavegameMetaDataModel::Remote(head);
            // An empty cloud passes, because `Remote` counts its default record as valid. This
            // throws only if a savegame exists whose metadata cannot be read.
            if (!_remoteMetaData.IsValid) throw CloudSaveSyncException(RemoteSavegameMetaDataInvalid);
        })
        .AsUnit();
}

rx::Observable<> CloudSaveStatusModel::TryGetRemoteSavegame() {
    if (!_remoteMetaData.Exists) return rx::Return(Unit());
    return FailingAs(DownloadFailed, _savegameService.DownloadSavegameJson().ToObservable())
        .Do([this](const CloudSaveDownload& download) {
            _downloadedSavegame = download.SavegameJson;
            // The version from just before can only be too low, which shows as a conflict and overwrites nothing.
            _downloadedVersion = download.SavegameVersion.value_or(_remoteMetaData.CloudSaveVersion);
        })
        .AsUnit();
}

void CloudSaveStatusModel::UpdateCloudSaveStatus() {
    // Without a cloud savegame there is nothing to validate, and the comparison below gives
    // `Synced`.
    if (_remoteMetaData.Exists) {
        // The connection is tested again because it may have been lost during the requests. Its
        // fault outranks one in the data.
        if (const auto fault = ConnectionFault() ? ConnectionFault() : DataFault()) {
            _status.SetValue(CloudSaveStatus::Error);
            throw CloudSaveSyncException(*fault);
        }
    }
    const bool hasConflict = HasSavegameConflict(_localMetaData, _remoteMetaData);
    _status.SetValue(hasConflict ? CloudSaveStatus::Conflict : CloudSaveStatus::Synced);
}

// The first fault found is the one reported: a device that is both offline and not authenticated
// gives `NoInternet`.
std::optional<CloudSaveError> CloudSaveStatusModel::ConnectionFault() const {
    if (!_networkConnectionService.IsConnected().Value()) return NoInternet;
    if (!_installationService.IsInstalled().Value()) return NoBrenloxId;
    if (!_devicePlatformAuthService.IsAuthenticated().Value()) return NoDevicePlatformAuth;
    return std::nullopt;
}

std::optional<CloudSaveError> CloudSaveStatusModel::DataFault() const {
    if (text::IsBlank(_downloadedSavegame)) return RemoteSavegameInvalid;
    // Cloud format 5 against local format 4 is refused here. The reverse passes, but still ends as
    // a conflict, because `HasSavegameConflict` wants equal formats.
    if (_remoteMetaData.Version > _localMetaData.Version) return ClientIncompatible;
    return std::nullopt;
}

void CloudSaveStatusModel::ReplaceLocal(const SavegameMetaDataDto& shown, const rx::Observer<>& observer) {
    if (text::IsBlank(_downloadedSavegame)) return observer.OnError(SyncError(RemoteSavegameInvalid));

    // Copied because the observer may start another check, which could replace the member before
    // `Publish` reads it.
    const SavegameMetaDataDto metaData = _remoteMetaData;
    auto savegame = _loaderService.TryLoadByText(_downloadedSavegame);
    // A mismatch is treated like a savegame that did not load, so both take the failure branch and
    // leave the local savegame alone.
    if (savegame && !IsShownOnThePage(*savegame, shown)) savegame = nullptr;
    if (savegame) {
        // First, because replacing saves at once, and so tries to upload.
        _saver.AdoptCloudSaveVersion(_downloadedVersion);
        // Success tells the observer that the download was accepted. It comes before the
        // replacement, so it does not mean that the new savegame is already in place.
        Succeed(observer);
        _storageModifier.ReplaceLocal(savegame);
    } else {
        observer.OnError(SyncError(RemoteSavegameInvalid));
    }
    Publish(CloudSaveDecision::Download, savegame != nullptr, metaData);
}

bool CloudSaveStatusModel::IsShownOnThePage(const ISavegame& downloaded, const SavegameMetaDataDto& shown) const {
    // The page shows what the server said of its savegame at one check, which need not be what it sent then, nor what
    // it sends at a later check that leaves the page as it was.
    const int storedVersion = SavegameFormat::FromStorable(_downloadedSavegame).Version;
    // Play time is compared in exact ticks, so a difference of a single tick already makes it
    // another savegame.
    const int64_t playTimeTicks = downloaded.Record<MetaDataSavegame>().PlayTimeTicks;
    const bool isShown =
        downloaded.Id() == shown.Id && storedVersion == shown.Version && playTimeTicks == shown.PlayTimeTicks;
    if (!isShown) {
        _logger.Error(
            "[CloudSave] The download is not the savegame that was shown. Shown: {0}, {1}, {2}s | "
            "Downloaded: {3}, {4}, {5}s",
            shown.Id, shown.Version, shown.PlayTimeSeconds(), downloaded.Id(), storedVersion,
            TimeSpan::FromTicks(playTimeTicks).TotalSeconds());
    }
    return isShown;
}

void CloudSaveStatusModel::Publish(CloudSaveDecision decision, bool succeeded, const SavegameMetaDataDto& metaData) {
    // Both choices send the same kind of event, with `Type` 0 for an upload and 1 for a download.
    // Failed attempts are sent too.
    const json::Object context{{"Type", static_cast<int>(decision)},
                               {"CreatedOn", metaData.CreatedAt.ToString()},
                               {"LastModified", metaData.UpdatedAt.ToString()},
                               {"TotalPlayTimeSeconds", metaData.PlayTimeSeconds()}};
    _dataPlatformSdk.Publish(CloudSaveSyncPayload(succeeded, context));
}

void CloudSaveStatusModel::ForceStatus(CloudSaveStatus status) {
    _status.SetValue(status);
    // Both sides get the same record, so a forced `Conflict` shows two equal savegames. The
    // downloaded text is not touched.
    _localMetaData = _remoteMetaData = SavegameMetaDataModel::Local(_savegame, _versionStorage.Get());
}

}  // namespace homeroom
