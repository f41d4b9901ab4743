/*
 * Reads and writes the player's cloud savegame over HTTP, through a shared queue of server calls.
 * Metadata and version travel in headers, while the body carries the savegame itself, so a HEAD
 * request is enough for a comparison. A successful upload stores the version that the server
 * answered, whereas a download leaves the stored version to the caller. A version conflict is
 * turned into an exception that holds both sides' versions.
 */
#include "backend/cloud_save/tessaro_savegame_service.h"

#include "app/savegame/savegame.h"
#include "backend/backend_loggers.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/version_desync_tracker.h"
#include "backend/identity/velomar_installation_service.h"
#include "backend/services_config.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

constexpr const char* HeaderSavegameVersion = "X-Savegame-Version";
constexpr const char* HeaderLastModifiedAt = "X-Savegame-Last-Modified";
constexpr const char* HeaderCheckSum = "X-Savegame-Checksum";
constexpr const char* HeaderMetaData = "X-Savegame-Metadata";

// An absent header is parsed as empty text, so it ends as no version, like a malformed one.
std::optional<int> VersionIn(const http::Response& response) {
    return text::ParseInt(response.Header(HeaderSavegameVersion).value_or(""));
}

// Missing or unreadable headers become defaults instead of errors: version 0, the minimum date and
// empty texts. It also serves refused uploads, whose answer describes the savegame that the server
// kept.
CloudSaveMetaDataDto MetaDataIn(const http::Response& response) {
    const auto lastModifiedAt = DateTime::TryParse(response.Header(HeaderLastModifiedAt).value_or(""));
    return {.SavegameVersion = VersionIn(response).value_or(0),
            .LastModifiedAt = lastModifiedAt.value_or(DateTime::MinValue()),
            .CheckSum = response.Header(HeaderCheckSum).value_or(""),
            .MetaData = response.Header(HeaderMetaData).value_or("")};
}

CloudSaveHeadDto HeadOf(const RequestResult& result) {
    const int status = result.Response.Status;
    // `Created` counts as well, because the answers to uploads pass through here too. Other
    // statuses mean that there is no savegame.
    return {status == ResponseCodes::Ok || status == ResponseCodes::Created, MetaDataIn(result.Response)};
}

void ValidateUpload(std::string_view savegame, std::string_view metadata) {
    constexpr size_t Limit = ITessaroSavegameService::MetaDataMaxSizeBytes;
    if (text::IsBlank(savegame)) throw ArgumentException("[UploadSavegame] Savegame cannot be empty");
    if (text::IsBlank(metadata)) throw ArgumentException("[UploadSavegame] MetaData cannot be empty");
    // The limit is in bytes, not characters, and inclusive: 8000 bytes pass and 8001 throw.
    if (metadata.size() > Limit) {
        throw ArgumentException(text::Format("[UploadSavegame] MetaData cannot exceed {0} bytes", Limit));
    }
}

}  // namespace

// The base is initialised before the members, so the message reads `remote` before it is moved
// from.
CloudSaveConflictException::CloudSaveConflictException(CloudSaveMetaDataDto remote, int localVersion)
    : Exception(text::Format("CloudSave Version conflict! Local: [{0}] | Remote: [{1}]", localVersion,
                             remote.SavegameVersion)),
      MetaDataDto(std::move(remote)),
      LocalVersion(localVersion) {}

TessaroSavegameService::TessaroSavegameService(Deps deps) : Deps(deps) {
    // A newly created savegame shares no history with the cloud's. Going back to 0 makes an
    // existing cloud version, say 3, show as a conflict, where the old number could have matched
    // it.
    _savegameLifecycleProvider.OnLocalSavegameCreated().Subscribe([this] { _versionStorage.Reset(); }).AddTo(_disposer);
}

Promise<CloudSaveHeadDto> TessaroSavegameService::GetMetaData() {
    return Read(http::Method::Head, "GetMetaData").ThenSelect(HeadOf);
}

Promise<CloudSaveDownload> TessaroSavegameService::DownloadSavegameJson() {
    return Read(http::Method::Get, "DownloadSavegameJson").ThenSelect([](const RequestResult& result) {
        // The version stays optional here rather than becoming 0, so that the caller can fall back
        // on the one from its metadata request.
        return CloudSaveDownload{result.Response.Body, VersionIn(result.Response)};
    });
}

Promise<CloudSaveHeadDto> TessaroSavegameService::UploadSavegame(const std::string& savegame,
                                                                 const std::string& metadata,
                                                                 std::optional<int> version) {
    return Promise<CloudSaveHeadDto>::Create([&](const Resolver<CloudSaveHeadDto>& resolver) {
        // The path and the validation come before `Put`, so bad input or a missing id stops the
        // upload before a request is queued.
        const std::string path = SavegamePath("UploadSavegame");
        ValidateUpload(savegame, metadata);
        // With version 7 the path ends in `/savegame/7`, which makes the upload conditional.
        // Without one it ends in `/savegame`, and the server is given no version to compare.
        Put(version ? text::Format("{0}/{1}", path, *version) : path, savegame, metadata)
            .Select(HeadOf)
            .OnSuccess([this, resolver](const CloudSaveHeadDto& head) {
                // Stored before the promise resolves, so that whoever continues from it already
                // reads the new version.
                _versionStorage.Store(head.MetaDataDto.SavegameVersion);
                resolver.Resolve(head);
            })
            .OnError([this, resolver](const Error& error) { resolver.Reject(AsUploadError(error)); });
    });
}

BackendAccess TessaroSavegameService::Access() const {
    return {.BaseUrl = _services.CloudSave.Url + "/v1/games/" + _services.CloudSave.GameId,
            .ApiKey = _services.CloudSave.Key,
            .Config = _config.RemoteAccess};
}

std::string TessaroSavegameService::SavegamePath(std::string_view operation) const {
    // Tested first, because the path is built from the id, which exists only once the installation
    // is done.
    if (!_installationService.IsInstalled().Value()) {
        throw InvalidOperationException(text::Format("[{0}] BrenloxId not set", operation));
    }
    return PlayerPath(_installationService.BrenloxId().Value()) + "/savegame";
}

Promise<RequestResult> TessaroSavegameService::Read(http::Method method, std::string_view operation) {
    return Promise<RequestResult>::Create([&](const Resolver<RequestResult>& resolver) {
        _serverQueue.Request(_executor, VelomarServerCallRequest(Access(), method, SavegamePath(operation)))
            .OnError([this](const Error& error) { _logger.Report(error); })
            .ToPromise()
            .Forward(resolver);
    });
}

ServerCall<RequestResult> TessaroSavegameService::Put(const std::string& path, const std::string& savegame,
                                                      const std::string& metadata) {
    VelomarServerCallRequest request(Access(), http::Method::Put, path, savegame, {{HeaderMetaData, metadata}});
    // The tracker is told of the start when the request is sent, not when it is queued, and of the
    // end on success and failure alike, so that a failed upload does not stay open. The path, with
    // its version if there is one, identifies the call.
    return _serverQueue.Request(_executor, std::move(request))
        .OnSent([this, path] { _desyncTracker.OnStartCall(path); })
        .OnSuccess([this, path](const RequestResult&) { _desyncTracker.OnEndCall(path); })
        .OnError([this, path](const Error&) { _desyncTracker.OnEndCall(path); });
}

Error TessaroSavegameService::AsUploadError(const Error& error) const {
    // Errors other than a conflict pass through unchanged. The local version is the one stored
    // when the answer arrives, which need not be the one that was sent.
    const http::Response* conflict = VelomarRequestException::ConflictIn(error);
    return conflict ? MakeError<CloudSaveConflictException>(MetaDataIn(*conflict), _versionStorage.Get()) : error;
}

}  // namespace homeroom
