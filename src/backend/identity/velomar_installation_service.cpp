#include "backend/identity/velomar_installation_service.h"

#include "backend/backend_loggers.h"
#include "backend/identity/brenlox_id_storage.h"
#include "backend/identity/velomar_connection.h"

namespace homeroom {
namespace {

struct VelomarNoResponseException : VelomarException {
    using VelomarException::VelomarException;
};

struct VelomarInvalidBrenloxIdException : VelomarException {
    using VelomarException::VelomarException;
};

}  // namespace

VelomarInstallationService::VelomarInstallationService(Deps deps)
    : Deps(deps), _brenloxId(_brenloxIdStorage.Get()), _isInstalled(IsUsablePlayerId(_brenloxId.Value())) {}

Promise<> VelomarInstallationService::Install() {
    if (_isInstalled.Value() || _isInstalling) return Promise<>::Resolve();

    _isInstalling = true;
    const Resolver<> resolver;
    _connection.Install().Then([this, resolver](const RequestResult& result) { OnInstallSuccess(result, resolver); },
                               [this, resolver](const Error& error) {
                                   Fail(error, resolver);
                                   _isInstalling = false;
                               });
    return resolver.GetPromise();
}

void VelomarInstallationService::OverrideBrenloxId(std::string_view id) {
    _brenloxIdStorage.Store(id);
    _brenloxId.SetValue(std::string(id));
    _isInstalled.SetValue(true);
}

void VelomarInstallationService::OnInstallSuccess(const RequestResult& result, const Resolver<>& resolver) {
    _isInstalling = false;
    if (result.Payload.IsNull()) {
        return Fail(MakeError<VelomarNoResponseException>("InstallationResponsePayload is NULL"), resolver);
    }
    const json::Value* id = result.Payload.Find("brenloxId");
    if (!id || !id->IsString() || !IsUsablePlayerId(id->AsString())) {
        return Fail(MakeError<VelomarInvalidBrenloxIdException>("brenloxId is NULL"), resolver);
    }
    OverrideBrenloxId(id->AsString());
    resolver.Resolve();
}

void VelomarInstallationService::Fail(const Error& error, const Resolver<>& resolver) {
    _logger.Report(error);
    resolver.Reject(error);
}

}  // namespace homeroom
