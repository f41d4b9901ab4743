#pragma once

#include "app/savegame/savers.h"
#include "core/promises/promise.h"
#include "platform/rx/property.h"

namespace homeroom {

class IApplicationStateProvider;
class ICloudSaveVersionStorage;
class IDispatcher;
class INetworkConnectionService;
class ISavegameStartGuard;
class ITessaroSavegameService;
class ITextBannerService;
class IVelomarInstallationService;
struct CloudSaveHeadDto;

enum class CloudSaveConflictState { Unverified = 0, Cleared = 1, Conflict = 2 };

enum class CloudSaveUploadError {
    Unknown = 0,
    UploadInProgress = 1,
    ConflictDetected = 2,
    ApplicationPausingOrQuitting = 3
};
ENUM_NAMES(CloudSaveUploadError, Unknown, UploadInProgress, ConflictDetected, ApplicationPausingOrQuitting);

/// An upload that was refused rather than one that failed.
struct CloudSaveUploadException : Exception {
    explicit CloudSaveUploadException(CloudSaveUploadError error)
        : Exception("Dropping upload attempt: " + ToString(error)), Error(error) {}

    CloudSaveUploadError Error;
};

/// Keeps the cloud's copy current, unless that belongs to another device's history.
class ICloudSaveSaver {
public:
    virtual ~ICloudSaveSaver() = default;

    virtual rx::ReadOnlyProperty<CloudSaveConflictState> ConflictState() const = 0;
    /// There is a conflict, and the device is online so that the player can settle it.
    virtual rx::Observable<bool> NeedsAttention() const = 0;

    virtual Promise<> Upload(const ISavegame& savegame) = 0;
    /// Overwrites whatever the cloud has.
    virtual Promise<> ForceUpload(const ISavegame& savegame) = 0;
    /// The local savegame is about to be replaced by the cloud's of this version. If that cannot start, the version
    /// from before comes back, so that the cloud's copy shows as a conflict again rather than being overwritten, and
    /// the player is told once the savegame from before plays. Once the download plays, the version from before is
    /// forgotten.
    virtual void AdoptCloudSaveVersion(int version) = 0;
};

struct CloudSaveSaverDeps {
    ITessaroSavegameService& _savegameService;
    ICloudSaveVersionStorage& _versionStorage;
    IVelomarInstallationService& _installationService;
    INetworkConnectionService& _networkConnectionService;
    IDispatcher& _dispatcher;
    ISavegameLogger& _logger;
    IDisposer& _disposer;
    ISavegameStartGuard& _startGuard;
    IApplicationStateProvider& _applicationState;
    ITextBannerService& _textBannerService;
};

class CloudSaveSaver final : public ICloudSaveSaver, public ISavegameSaver, private CloudSaveSaverDeps {
public:
    using Deps = CloudSaveSaverDeps;
    explicit CloudSaveSaver(Deps deps);

    TimeSpan Interval() const override { return TimeSpan::FromSeconds(120); }
    void Save(const ISavegame& savegame) override;

    rx::ReadOnlyProperty<CloudSaveConflictState> ConflictState() const override { return _conflictState; }
    rx::Observable<bool> NeedsAttention() const override;
    Promise<> Upload(const ISavegame& savegame) override;
    Promise<> ForceUpload(const ISavegame& savegame) override;
    void AdoptCloudSaveVersion(int version) override;

private:
    std::optional<CloudSaveUploadError> ReasonToRefuse() const;
    Promise<> Exclusively(const std::function<Promise<>()>& upload);
    Promise<> CheckForConflict(const std::string& savegameId);
    bool IsInConflict(const std::string& savegameId, const CloudSaveHeadDto& head) const;
    Promise<> Send(const std::string& savegameJson, const std::string& metadata, std::optional<int> version);
    void LogFailure(const Error& error) const;
    void ResetConflictState();
    void RestoreVersionBeforeAdoption();
    void OnLevelStarted();

    rx::Property<CloudSaveConflictState> _conflictState{CloudSaveConflictState::Unverified};
    /// Tells a check that began before the last reset, and so compares a savegame that may be gone.
    int _resetCount = 0;
    bool _isUploading = false;
    bool _isPausing = false;
    bool _isQuitting = false;
    std::optional<int> _versionBeforeAdoption;
    /// The upload of a refused download may end after the refusal, and stores its version then.
    bool _isRestoreDue = false;
    bool _isRefusedDownloadToBeTold = false;
};

}  // namespace homeroom
