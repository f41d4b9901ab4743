/*
 * Rebuilds the user id line whenever the identity id changes. The id is only the trigger here, as
 * the text itself comes from `CompleteInfoFormatted`.
 */
#include "backend/identity/user_info_service.h"

#include "app/preferences/player_prefs.h"
#include "backend/identity/velomar_installation_service.h"
#include "ui/client_version/client_version_service.h"

namespace homeroom {

UserInfoService::UserInfoService(Deps deps) : Deps(deps) {
    _velomarInstallationService.BrenloxId()
        .Subscribe([this] { _userId.SetValue(_clientVersionService.CompleteInfoFormatted()); })
        .AddTo(_disposer);
}

std::string UserInfoService::SavegameId() const {
    return _playerPrefs.SavegameId().value_or("");
}

}  // namespace homeroom
