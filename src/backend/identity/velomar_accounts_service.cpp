/*
 * Links a platform account to the player of this installation and deals with accounts that already
 * belong to someone else. Both public methods lead to `Register`, which validates the input, sends
 * the request and examines a failure. On a conflict `PlayerToSwitchTo` reads the owner from the
 * response, and `SwitchTo` moves the installation to that player if the caller's policy allows it.
 * Other failures are reported and passed on by `Fail`.
 */
#include "backend/identity/velomar_accounts_service.h"

#include "backend/backend_loggers.h"
#include "backend/identity/velomar_connection.h"
#include "backend/identity/velomar_installation_service.h"
#include "platform/json/mapping.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

/// What a game service reports in place of an id.
constexpr std::array<std::string_view, 2> BlocklistIds{"Unavailable Player Identification", "UnknownID"};
// An id of four characters is refused and one of five is accepted.
constexpr size_t ShortestAccountId = 5;

struct AccountsConflictResponsePayload {
    std::string Provider;
    std::string AlreadyConnectedToPlayer;
    // The JSON names are matched to the fields by position, so both lists have to keep the same
    // order.
    JSON_FIELDS_AS("authenticationProvider, alreadyConnectedToPlayer", Provider, AlreadyConnectedToPlayer);
};

struct VelomarNotInstalledException : VelomarException {
    using VelomarException::VelomarException;
};

struct VelomarInvalidAuthenticationIdException : VelomarException {
    using VelomarException::VelomarException;
};

struct VelomarAccountConflictException : VelomarException {
    explicit VelomarAccountConflictException(const AccountsConflictResponsePayload& conflict)
        : VelomarException(text::Format("Account for [{0}] already linked to BrenloxId [{1}]", conflict.Provider,
                                        conflict.AlreadyConnectedToPlayer)) {}
};

// The blank check comes first, so that an empty id gets its own message and not the one for short
// ids. The blocklist compares whole ids, which are long enough to pass the length check.
void ValidateAccountId(std::string_view id) {
    using Invalid = VelomarInvalidAuthenticationIdException;
    if (text::IsBlank(id)) throw Invalid("authenticationId is empty");
    if (std::ranges::count(BlocklistIds, id) > 0) throw Invalid(text::Format("authenticationId is invalid ({0})", id));
    if (id.size() < ShortestAccountId) throw Invalid(text::Format("authenticationId is too short ({0})", id));
}

}  // namespace

// If the account belongs to another player, this installation becomes that player.
Promise<> VelomarAccountsService::RegisterAccount(AuthenticationProvider provider, std::string_view authenticationId) {
    return Register(provider, authenticationId, OnConflict::Switch);
}

// If the account belongs to another player, this fails and the installation keeps its id.
Promise<> VelomarAccountsService::RegisterAccountConflictSafe(AuthenticationProvider provider,
                                                              std::string_view authenticationId) {
    return Register(provider, authenticationId, OnConflict::Fail);
}

Promise<> VelomarAccountsService::Register(AuthenticationProvider provider, std::string_view authenticationId,
                                           OnConflict onConflict) {
    // The arguments are captured by reference and used only while the request is being set up. The
    // error handler runs later, so it takes `onConflict` by value.
    return Promise<>::Create([&](const Resolver<>& resolver) {
        if (!_installationService.IsInstalled().Value()) throw VelomarNotInstalledException("No BrenloxId available");
        ValidateAccountId(authenticationId);
        _connection.RegisterAuthenticationProvider(_installationService.BrenloxId().Value(), provider, authenticationId)
            .ThenContinueWith([] { return Promise<>::Resolve(); },
                              [this, onConflict](const Error& error) {
                                  // With player A installed and the account owned by B, `Switch`
                                  // gives B here and `SwitchTo` follows. `Fail` gives no owner,
                                  // and the caller receives the original error.
                                  const auto owner = PlayerToSwitchTo(error, onConflict);
                                  return owner ? SwitchTo(*owner) : Fail(error);
                              })
            .Forward(resolver);
    });
}

std::optional<std::string> VelomarAccountsService::PlayerToSwitchTo(const Error& error, OnConflict onConflict) {
    // An error that is no conflict, or a conflict without a body, names no owner. It is not
    // reported here, because `Fail` does that.
    const http::Response* response = VelomarRequestException::ConflictIn(error);
    if (!response || text::IsBlank(response->Body)) return std::nullopt;
    try {
        const auto conflict =
            json::Deserialize<AccountsConflictResponsePayload>(response->Body, {.IgnoreUnknownKeys = true});
        // Switching to an unusable id would leave the installation without a valid player, so this
        // counts as a failure under both policies.
        if (!IsUsablePlayerId(conflict.AlreadyConnectedToPlayer)) {
            throw VelomarNotInstalledException("Accounts conflict detected, but existent BrenloxId was NULL");
        }
        if (onConflict == OnConflict::Fail) throw VelomarAccountConflictException(conflict);
        return conflict.AlreadyConnectedToPlayer;
    } catch (const Exception&) {
        // Exceptions thrown above, and those from parsing, end here. They serve the log only: the
        // promise is rejected with the original request error, not with one of them.
        _logger.Report(std::current_exception());
        return std::nullopt;
    }
}

// The switch is tracked while the old id is still in place, since the call needs both ids. If
// tracking fails, the id is not overridden and the installation stays with its player.
Promise<> VelomarAccountsService::SwitchTo(const std::string& brenloxId) {
    return _connection.TrackAccountSwitch(_installationService.BrenloxId().Value(), brenloxId)
        .ThenContinueWith(
            [this, brenloxId] {
                _installationService.OverrideBrenloxId(brenloxId);
                return Promise<>::Resolve();
            },
            [this](const Error& error) { return Fail(error); });
}

Promise<> VelomarAccountsService::Fail(const Error& error) {
    _logger.Report(error);
    return Promise<>::Reject(error);
}

}  // namespace homeroom
