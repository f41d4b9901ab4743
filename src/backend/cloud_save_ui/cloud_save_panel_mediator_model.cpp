/*
 * Runs the cloud-save operations one at a time and turns their results into the selected page.
 * Each operation goes through Run, which blocks input, watches the connection and limits the time.
 * Success goes on to the given follow-up, often a new check that ends in OnCloudSaveProcessed,
 * while failures meet in OnError and HandleError. The controller sees the outcome only through the
 * selected status and the last error.
 */
#include "backend/cloud_save_ui/cloud_save_panel_mediator_model.h"

#include "app/network/network_connection_service.h"
#include "backend/cloud_save/cloud_save_status_model.h"
#include "backend/platform_sign_in/device_platform_auth_service.h"
#include "core/lifetime/disposer.h"
#include "core/logging/logger.h"
#include "ui/banner/activity_indicator.h"

namespace homeroom {
namespace {

rx::Observable<> Failure(CloudSaveError error) {
    return rx::Throw(MakeError<CloudSaveSyncException>(error));
}

CloudSavePanelStatus PageFor(CloudSaveError error) {
    switch (error) {
        case CloudSaveError::NoInternet: return CloudSavePanelStatus::NoInternet;
        case CloudSaveError::NoDevicePlatformAuth: return CloudSavePanelStatus::GooglePlay;
        case CloudSaveError::ClientIncompatible: return CloudSavePanelStatus::Update;
        // Errors without a page of their own, and values outside the enum, end up here.
        default: return CloudSavePanelStatus::GenericError;
    }
}

}  // namespace

void CloudSavePanelMediatorModel::StartCloudSaveProgress() {
    Run(_cloudSaveStatusModifier.InitializeCloudSave(), [this] { OnCloudSaveProcessed(); });
}

void CloudSavePanelMediatorModel::ConnectDevicePlatform() {
    // Any sign-in failure becomes this one error, so the player gets the page with the connect
    // button and not the generic one. A lost connection is merged in later, by Run, and keeps its
    // own page.
    const auto notSignedIn = [](const Error&) { return Failure(CloudSaveError::NoDevicePlatformAuth); };
    Run(_deviceAuthService.Authenticate(false).Catch(notSignedIn), [this] { StartCloudSaveProgress(); });
}

void CloudSavePanelMediatorModel::ConfirmLocalSave() {
    // The check that follows a successful upload selects the next page.
    Run(_cloudSaveStatusModifier.TakeLocal(), [this] { StartCloudSaveProgress(); });
}

void CloudSavePanelMediatorModel::ConfirmCloudSave(const SavegameMetaDataDto& shown) {
    Run(_cloudSaveStatusModifier.TakeRemote(shown), [] {});
}

void CloudSavePanelMediatorModel::ForceError(CloudSaveError error) {
    // Takes the same path as a real failure, so a running operation is ended too.
    OnError(MakeError<CloudSaveSyncException>(error));
}

void CloudSavePanelMediatorModel::Run(const rx::Observable<>& operation, std::function<void()> onSuccess) {
    _operation.Reset();
    _overlayInputBlockerModifier.Show(true);
    // Tied to _operation, so success, failure and replacement by another operation all lift the
    // blocker through the same Reset. It is registered before the subscription, in case the
    // operation ends at once.
    OnDisposal(_operation, [this] { _overlayInputBlockerModifier.Show(false); });

    // Server calls wait for the network, and some retry, without end. The player must not.
    const auto connectionLost =
        _networkConnectionService.IsConnected().Changes().Where(std::logical_not()).SelectMany([] {
            return Failure(CloudSaveError::NoInternet);
        });
    // The first result wins. A lost connection or a timeout arrives as an error; the timeout is no
    // CloudSaveSyncException, so OnError logs it and reports Unknown.
    operation.Merge(connectionLost)
        .Take(1)
        .Timeout(_config.OperationTimeout)
        .Subscribe(
            [this, onSuccess = std::move(onSuccess)] {
                // Must come before onSuccess, which may call Run again; a Reset afterwards would
                // cancel that new operation and lift its blocker.
                _operation.Reset();
                onSuccess();
            },
            [this](const Error& error) { OnError(error); })
        .AddTo(_operation);
}

void CloudSavePanelMediatorModel::OnCloudSaveProcessed() {
    switch (_cloudSaveStatusModifier.Status().Value()) {
        case CloudSaveStatus::Conflict: return _selected.SetValue(CloudSavePanelStatus::Conflict);
        case CloudSaveStatus::Synced: return _selected.SetValue(CloudSavePanelStatus::Synchronized);
        // A check can succeed and still leave neither a conflict nor a synced state; that counts
        // as an unknown error.
        default: return HandleError(CloudSaveError::Unknown);
    }
}

void CloudSavePanelMediatorModel::OnError(const Error& error) {
    _operation.Reset();
    const auto* syncError = ErrorAs<CloudSaveSyncException>(error);
    // Sync errors are expected and have a page to explain them, so only other errors are logged.
    if (!syncError) _logger.Error("[CloudSave] {0}", error, MessageOf(error));
    HandleError(syncError ? syncError->Error : CloudSaveError::Unknown);
}

void CloudSavePanelMediatorModel::HandleError(CloudSaveError error) {
    // Set before the page, so that the error texts are up to date when the status change shows it.
    _lastError.SetValue(error);
    _selected.SetValue(PageFor(error));
    if (!enums::IsDefined(error)) {
        _logger.Error("{0} is currently not handled by the {1}", error, "CloudSaveErrorPanelMediatorModel");
    }
}

}  // namespace homeroom
