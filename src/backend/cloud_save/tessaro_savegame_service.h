#pragma once

#include "backend/identity/velomar_request.h"

namespace homeroom {

class ICloudSaveVersionStorage;
class ISavegameLifecycleProvider;
class IVelomarInstallationService;
class VelomarLogger;
class VersionDesyncTracker;
struct ServicesConfig;

struct TessaroConfig {
    RemoteAccessConfig RemoteAccess;
    JSON_FIELDS(RemoteAccess);
};

/// What an answer's headers say about the savegame on the server.
struct CloudSaveMetaDataDto {
    /// Counts the uploads. It is not the version of the savegame's format.
    int SavegameVersion = 0;
    DateTime LastModifiedAt;
    std::string CheckSum;
    /// A `SavegameMetaDataDto` as JSON.
    std::string MetaData;
};

struct CloudSaveHeadDto {
    bool SavegameExists = false;
    CloudSaveMetaDataDto MetaDataDto;
};

struct CloudSaveDownload {
    std::string SavegameJson;
    /// The cloud version of this very text, if the server named it.
    std::optional<int> SavegameVersion;
};

/// Another device has uploaded since this one last did.
struct CloudSaveConflictException : Exception {
    CloudSaveConflictException(CloudSaveMetaDataDto remote, int localVersion);

    CloudSaveMetaDataDto MetaDataDto;
    int LocalVersion;
};

/// The cloud-save backend. Every operation is refused until the installation has an id.
class ITessaroSavegameService {
public:
    static constexpr size_t MetaDataMaxSizeBytes = 8000;

    virtual ~ITessaroSavegameService() = default;

    virtual Promise<CloudSaveHeadDto> GetMetaData() = 0;
    virtual Promise<CloudSaveDownload> DownloadSavegameJson() = 0;
    /// With a version, the server accepts the upload only while that is its own: else the reason is a
    /// `CloudSaveConflictException`. The version that it answers is stored.
    virtual Promise<CloudSaveHeadDto> UploadSavegame(const std::string& savegame, const std::string& metadata,
                                                     std::optional<int> version) = 0;
};

struct TessaroSavegameServiceDeps {
    const ServicesConfig& _services;
    const TessaroConfig& _config;
    IServerCallQueue& _serverQueue;
    VelomarCallExecutor& _executor;
    IVelomarInstallationService& _installationService;
    ICloudSaveVersionStorage& _versionStorage;
    VersionDesyncTracker& _desyncTracker;
    ISavegameLifecycleProvider& _savegameLifecycleProvider;
    VelomarLogger& _logger;
    IDisposer& _disposer;
};

class TessaroSavegameService final : public ITessaroSavegameService, private TessaroSavegameServiceDeps {
public:
    using Deps = TessaroSavegameServiceDeps;
    explicit TessaroSavegameService(Deps deps);

    Promise<CloudSaveHeadDto> GetMetaData() override;
    Promise<CloudSaveDownload> DownloadSavegameJson() override;
    Promise<CloudSaveHeadDto> UploadSavegame(const std::string& savegame, const std::string& metadata,
                                             std::optional<int> version) override;

private:
    BackendAccess Access() const;
    /// Throws if there is no player yet.
    std::string SavegamePath(std::string_view operation) const;
    Promise<RequestResult> Read(http::Method method, std::string_view operation);
    ServerCall<RequestResult> Put(const std::string& path, const std::string& savegame, const std::string& metadata);
    Error AsUploadError(const Error& error) const;
};

}  // namespace homeroom
