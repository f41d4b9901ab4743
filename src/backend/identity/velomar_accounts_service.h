#pragma once

#include "backend/identity/authentication.h"
#include "core/promises/promise.h"

namespace homeroom {

class IVelomarInstallationService;
class VelomarConnection;
class VelomarLogger;

/// Links a sign-in account to this installation's player.
class IVelomarAccountsService {
public:
    virtual ~IVelomarAccountsService() = default;

    /// If the account belongs to another player already, the installation becomes that player.
    virtual Promise<> RegisterAccount(AuthenticationProvider provider, std::string_view authenticationId) = 0;
    /// Fails where `RegisterAccount` would switch.
    virtual Promise<> RegisterAccountConflictSafe(AuthenticationProvider provider,
                                                  std::string_view authenticationId) = 0;
};

struct VelomarAccountsServiceDeps {
    VelomarConnection& _connection;
    IVelomarInstallationService& _installationService;
    VelomarLogger& _logger;
};

class VelomarAccountsService final : public IVelomarAccountsService, private VelomarAccountsServiceDeps {
public:
    using Deps = VelomarAccountsServiceDeps;
    explicit VelomarAccountsService(Deps deps) : Deps(deps) {}

    Promise<> RegisterAccount(AuthenticationProvider provider, std::string_view authenticationId) override;
    Promise<> RegisterAccountConflictSafe(AuthenticationProvider provider, std::string_view authenticationId) override;

private:
    enum class OnConflict { Switch, Fail };

    Promise<> Register(AuthenticationProvider provider, std::string_view authenticationId, OnConflict onConflict);
    std::optional<std::string> PlayerToSwitchTo(const Error& error, OnConflict onConflict);
    Promise<> SwitchTo(const std::string& brenloxId);
    Promise<> Fail(const Error& error);
};

}  // namespace homeroom
