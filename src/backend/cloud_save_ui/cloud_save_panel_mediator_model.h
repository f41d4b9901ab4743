#pragma once

#include "backend/cloud_save/cloud_save_status.h"
#include "core/lifetime/custom_lifecycle.h"
#include "platform/json/fields.h"
#include "platform/rx/property.h"

namespace homeroom {

class ICloudSaveOverlayInputBlockerModifier;
class ICloudSaveStatusModifier;
class IDevicePlatformAuthService;
class IMVPLogger;
class INetworkConnectionService;
struct SavegameMetaDataDto;

/// Which of its pages the cloud-save panel shows. The view knows them by these names.
enum class CloudSavePanelStatus {
    None = 0,
    Cancel = 1,
    Conflict = 2,
    Download = 3,
    GameCenter = 4,
    GenericError = 5,
    GooglePlay = 6,
    NoInternet = 7,
    Synchronized = 8,
    Update = 9,
    Upload = 10,
};
ENUM_NAMES(CloudSavePanelStatus, None, Cancel, Conflict, Download, GameCenter, GenericError, GooglePlay, NoInternet,
           Synchronized, Update, Upload);

struct CloudSavePanelConfig {
    /// How long a page's decisive buttons stay disabled, so that it gets read.
    TimeSpan ButtonDelay;
    /// How long an operation may block the player's input.
    TimeSpan OperationTimeout;
    JSON_FIELDS(ButtonDelay, OperationTimeout);
};

/// The cloud-save panel's flow. An operation blocks all input while it runs, and every outcome selects a page.
class ICloudSavePanelMediator {
public:
    virtual ~ICloudSavePanelMediator() = default;

    virtual rx::ReadOnlyProperty<CloudSavePanelStatus> Selected() const = 0;
    /// A later success does not clear it.
    virtual rx::ReadOnlyProperty<CloudSaveError> LastError() const = 0;

    virtual void StartCloudSaveProgress() = 0;
    virtual void ConnectDevicePlatform() = 0;
    /// These three only ask whether the player is sure.
    virtual void TakeLocalSave() = 0;
    virtual void TakeCloudSave() = 0;
    virtual void CancelCloudSave() = 0;
    virtual void ConfirmLocalSave() = 0;
    /// Takes the cloud's savegame only if it is the one that the player was shown.
    virtual void ConfirmCloudSave(const SavegameMetaDataDto& shown) = 0;
    virtual void ResetStatus() = 0;
};

class IDebugCloudSaveMediator {
public:
    virtual ~IDebugCloudSaveMediator() = default;

    virtual void ForceSynced() = 0;
    virtual void ForceConflict() = 0;
    virtual void ForceError(CloudSaveError error) = 0;
};

struct CloudSavePanelMediatorModelDeps {
    const CloudSavePanelConfig& _config;
    ICloudSaveStatusModifier& _cloudSaveStatusModifier;
    IDevicePlatformAuthService& _deviceAuthService;
    INetworkConnectionService& _networkConnectionService;
    ICloudSaveOverlayInputBlockerModifier& _overlayInputBlockerModifier;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

class CloudSavePanelMediatorModel final : public ICloudSavePanelMediator,
                                          public IDebugCloudSaveMediator,
                                          private CloudSavePanelMediatorModelDeps {
public:
    using Deps = CloudSavePanelMediatorModelDeps;
    explicit CloudSavePanelMediatorModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<CloudSavePanelStatus> Selected() const override { return _selected; }
    rx::ReadOnlyProperty<CloudSaveError> LastError() const override { return _lastError; }

    void StartCloudSaveProgress() override;
    void ConnectDevicePlatform() override;
    void TakeLocalSave() override { _selected.SetValue(CloudSavePanelStatus::Upload); }
    void TakeCloudSave() override { _selected.SetValue(CloudSavePanelStatus::Download); }
    void CancelCloudSave() override { _selected.SetValue(CloudSavePanelStatus::Cancel); }
    void ConfirmLocalSave() override;
    void ConfirmCloudSave(const SavegameMetaDataDto& shown) override;
    void ResetStatus() override { _selected.SetValue(CloudSavePanelStatus::None); }

    void ForceSynced() override { _selected.SetValue(CloudSavePanelStatus::Synchronized); }
    void ForceConflict() override { _selected.SetValue(CloudSavePanelStatus::Conflict); }
    void ForceError(CloudSaveError error) override;

private:
    void Run(const rx::Observable<>& operation, std::function<void()> onSuccess);
    void OnCloudSaveProcessed();
    void OnError(const Error& error);
    void HandleError(CloudSaveError error);

    rx::Property<CloudSavePanelStatus> _selected{CloudSavePanelStatus::None};
    rx::Property<CloudSaveError> _lastError{CloudSaveError::Unknown};
    /// The one running operation, and the input blocker with it.
    CustomLifecycle _operation{_disposer};
};

}  // namespace homeroom
