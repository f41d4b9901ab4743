#pragma once

#include "backend/cloud_save/cloud_save_status.h"
#include "backend/cloud_save/savegame_meta_data.h"
#include "core/lifetime/custom_lifecycle.h"
#include "platform/rx/property.h"

namespace homeroom {

class ICloudSaveSaver;
class ICloudSaveVersionStorage;
class IDataPlatformSdk;
class IDevicePlatformAuthService;
class INetworkConnectionService;
class ISavegameLoaderService;
class ISavegameLogger;
class ISavegameStorageModifer;
class ITessaroSavegameService;
class IVelomarAccountLinkService;
class IVelomarInstallationService;

class ICloudSaveStatusProvider {
public:
    virtual ~ICloudSaveStatusProvider() = default;

    virtual rx::ReadOnlyProperty<CloudSaveStatus> Status() const = 0;
    /// As the latest check found them.
    virtual const SavegameMetaDataModel& LocalMetaData() const = 0;
    virtual const SavegameMetaDataModel& RemoteMetaData() const = 0;
};

/// Each subscription to one of these streams does the work once, which ending it does not stop. The stream gives one
/// value, or fails with a `CloudSaveSyncException`.
class ICloudSaveStatusModifier : public ICloudSaveStatusProvider {
public:
    /// Compares the savegame on this device with the cloud's. It replaces a check that still runs.
    virtual rx::Observable<> InitializeCloudSave() = 0;
    virtual rx::Observable<> TakeLocal() = 0;
    /// Starts the game over from what the last check downloaded, if it is the savegame that the player was shown. If it
    /// is another, or does not load, nothing changes.
    virtual rx::Observable<> TakeRemote(const SavegameMetaDataDto& shown) = 0;
};

/// Both show the local savegame on either side.
class IDebugCloudSaveStatusModifier {
public:
    virtual ~IDebugCloudSaveStatusModifier() = default;

    virtual void SetStatusSynced() = 0;
    virtual void SetStatusConflict() = 0;
};

struct CloudSaveStatusModelDeps {
    ISavegame& _savegame;
    ISavegameLoaderService& _loaderService;
    ISavegameStorageModifer& _storageModifier;
    INetworkConnectionService& _networkConnectionService;
    IDevicePlatformAuthService& _devicePlatformAuthService;
    IVelomarInstallationService& _installationService;
    IVelomarAccountLinkService& _accountLinkService;
    ITessaroSavegameService& _savegameService;
    ICloudSaveSaver& _saver;
    ICloudSaveVersionStorage& _versionStorage;
    IDataPlatformSdk& _dataPlatformSdk;
    ISavegameLogger& _logger;
    IDisposer& _disposer;
};

class CloudSaveStatusModel final : public ICloudSaveStatusModifier,
                                   public IDebugCloudSaveStatusModifier,
                                   private CloudSaveStatusModelDeps {
public:
    using Deps = CloudSaveStatusModelDeps;
    explicit CloudSaveStatusModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<CloudSaveStatus> Status() const override { return _status; }
    const SavegameMetaDataModel& LocalMetaData() const override { return _localMetaData; }
    const SavegameMetaDataModel& RemoteMetaData() const override { return _remoteMetaData; }

    rx::Observable<> InitializeCloudSave() override;
    rx::Observable<> TakeLocal() override;
    rx::Observable<> TakeRemote(const SavegameMetaDataDto& shown) override;

    void SetStatusSynced() override { ForceStatus(CloudSaveStatus::Synced); }
    void SetStatusConflict() override { ForceStatus(CloudSaveStatus::Conflict); }

private:
    enum class CloudSaveDecision { Upload = 0, Download = 1 };

    void RunCheck(const rx::Observer<>& observer);
    rx::Observable<> GetMetaData();
    rx::Observable<> TryGetRemoteSavegame();
    void UpdateCloudSaveStatus();
    std::optional<CloudSaveError> ConnectionFault() const;
    std::optional<CloudSaveError> DataFault() const;
    void ReplaceLocal(const SavegameMetaDataDto& shown, const rx::Observer<>& observer);
    /// Whether the download has the id, version and play time that the player was shown.
    bool IsShownOnThePage(const ISavegame& downloaded, const SavegameMetaDataDto& shown) const;
    void Publish(CloudSaveDecision decision, bool succeeded, const SavegameMetaDataDto& metaData);
    void ForceStatus(CloudSaveStatus status);

    rx::Property<CloudSaveStatus> _status{CloudSaveStatus::Synced};
    SavegameMetaDataModel _localMetaData;
    SavegameMetaDataModel _remoteMetaData;
    std::string _downloadedSavegame;
    int _downloadedVersion = 0;
    CustomLifecycle _check{_disposer};
};

}  // namespace homeroom
