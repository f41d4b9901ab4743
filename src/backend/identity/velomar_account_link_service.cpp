/*
 * Registers the signed-in platform account with the identity service, by itself or on request.
 * `Initialize` watches the connection, the installation and the account id, and calls
 * `LinkAccounts` once all three allow it. `LinkAccounts` registers a legacy account first, if
 * there is one, and then the current account.
 */
#include "backend/identity/velomar_account_link_service.h"

#include "app/network/network_connection_service.h"
#include "backend/identity/velomar_accounts_service.h"
#include "backend/identity/velomar_installation_service.h"
#include "backend/platform_sign_in/device_platform_auth_service.h"
#include "backend/services_config.h"
#include "core/logging/logger.h"
#include "platform/text/strings.h"

namespace homeroom {

void VelomarAccountLinkService::Initialize() {
    if (!_services.HasIdentity()) return;
    // A change of any of the three is checked against the latest values of the others. A newer
    // attempt replaces the stream of the one before. The `Catch` sits inside the attempt, so a
    // failure ends only that attempt and the next change can still start another.
    rx::CombineLatest(_networkConnectionService.IsConnected(), _installationService.IsInstalled(),
                      _devicePlatformAuthService.AuthenticationId())
        .Where([](bool isConnected, bool isInstalled, const std::string& accountId) {
            return isConnected && isInstalled && !text::IsBlank(accountId);
        })
        .SelectSwitch([this] { return LinkAccounts().Catch([](const Error&) { return rx::Empty(); }); })
        .Subscribe()
        .AddTo(_disposer);
}

rx::Observable<> VelomarAccountLinkService::LinkAccounts() {
    const IDevicePlatformAuthService& auth = _devicePlatformAuthService;
    const bool hasLegacyAccount = auth.HasLegacyMode() && !text::IsBlank(auth.LegacyAuthId());
    const Promise<> legacyLink = hasLegacyAccount
                                     ? _accountsService.RegisterAccount(auth.LegacyAuthProvider(), auth.LegacyAuthId())
                                     : Promise<>::Resolve();
    // The two run one after the other because the legacy registration may switch the installation
    // to another player, and the second has to use the id that results. Provider and id of the
    // current account are read now, not when the legacy link is done.
    return legacyLink
        .ThenContinueWith([this, provider = auth.AuthProvider(), id = auth.AuthenticationId().Value()] {
            return _accountsService.RegisterAccount(provider, id);
        })
        .Handle([this](const Error& error) { _logger.Error(MessageOf(error), error); })
        .ToObservable();
}

}  // namespace homeroom
