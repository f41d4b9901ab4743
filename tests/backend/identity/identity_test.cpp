/*
 * Plays the identity server through a player's installation, the linking of an account and the
 * switch to the player who already owns it. The id from the installation is stored and used in the
 * addresses that follow, so the answers must come in that order. Faulty settings and unusable
 * answers must leave no id behind, and no key in the log. The last test covers the separate
 * backend login, which needs no server settings.
 */
#include "app/preferences/player_prefs.h"
#include "backend/backend_test.h"
#include "backend/identity/backend_authentication_service.h"
#include "backend/identity/velomar_accounts_service.h"
#include "backend/identity/velomar_installation_service.h"
#include "platform/device/sign_in.h"

namespace homeroom {
namespace {

using testing::HasSubstr;
using testing::Not;

class Identity : public BackendTest {
protected:
    std::string PlayerId() { return Resolve<IVelomarInstallationService>().BrenloxId().Value(); }

    /// The first attempt and its three retries.
    void AnswerEveryAttempt(std::string_view url, int status, const std::string& body) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            // Retries come after a pause, so time must run until the next attempt is open.
            Until([&] { return _web.OpenCount(url) > 0; });
            _web.Answer(url, status, body);
        }
    }
};

TEST_F(Identity, WithoutServersOrWithFaultySettingsNothingIsSent) {
    ExpectError("services.json");
    // No settings, a cloud save without an identity, JSON that breaks off, and an address that is
    // not https. The last two contain a word that must not reach the log.
    for (const char* services : {"{}", R"({"cloudSave": {"url": "https://cloud"}})", R"({"identity": {"key": "secret)",
                                 R"({"identity": {"url": "file:///secret"}})"}) {
        StartProject(services);
        Wait(2);
    }
    EXPECT_EQ(_web.SentCount, 0);
    EXPECT_THAT(ReadFile("logs/homeroom.log"), Not(HasSubstr("secret")));
}

TEST_F(Identity, InstallsOnceAndLinksUnderTheEscapedId) {
    StartProject(IdentityAndCloudSave);
    const http::Request install = _web.Answer("/players", 201, R"({"brenloxId": "../a b?", "more": 1})");
    EXPECT_EQ(install.Url, "https://id/v2/games/org.example.homeroom/players");
    EXPECT_EQ(install.Headers, (http::Headers{{"Authorization", "id-secret"}, {"Content-Type", "application/json"}}));
    EXPECT_THAT(install.Body, testing::MatchesRegex(R"(\{"deviceId":".+","operatingSystem":"editor"\})"));

    StartProject(IdentityAndCloudSave);
    // The id was stored by the first run, so this one does not install again and only asks for the
    // account link, which was never answered.
    EXPECT_EQ(_web.OpenCount(), 1);
    // The id ../a b? is escaped to ..%2Fa%20b%3F, so it stays one segment and cannot lead to
    // another path.
    EXPECT_EQ(_web.Answer("/players/..%2Fa%20b%3F/accounts", 204).Body,
              R"({"authenticationProvider":"google","accountId":"account-1"})");
}

TEST_F(Identity, AnUnusableAnswerStoresNothingAndTheNextConnectionTriesAgain) {
    ExpectError("[Velomar]");
    StartProject(IdentityAndCloudSave);
    // An empty body, no id, a number, a blank and a path step are all refused, and the player id
    // stays empty.
    for (const char* body : {"", "{}", R"({"brenloxId": 7})", R"({"brenloxId": " "})", R"({"brenloxId": ".."})"}) {
        _web.Answer("/players", 200, body);
        EXPECT_EQ(PlayerId(), "") << body;
        // Coming back online is what starts the next installation request, which the next round
        // answers.
        SetOnline(false);
        RunFrames();
        SetOnline(true);
        RunFrames();
    }
    ExpectError("[ServerCall]");
    AnswerEveryAttempt("/players", 401, "unknown key id-secret");
    // The server's answer quotes the key, and the log shows *** in its place.
    EXPECT_THAT(ReadFile("logs/homeroom.log"), testing::AllOf(HasSubstr("unknown key ***"), Not(HasSubstr("secret"))));
}

TEST_F(Identity, ATakenAccountMakesThisItsPlayerOnceTheSwitchIsReported) {
    ExpectError("Request FAILED!");
    StartProject(IdentityAndCloudSave);
    _web.Answer("/players", 200, R"({"brenloxId": "new"})");
    AnswerEveryAttempt("/accounts", 409, R"({"authenticationProvider": "google", "alreadyConnectedToPlayer": "old"})");
    // The conflict alone changes nothing. The old player is taken over only once the server has
    // confirmed the report of the switch.
    EXPECT_EQ(PlayerId(), "new");
    EXPECT_EQ(_web.Answer("/tracking/account-switches", 200).Body, R"({"fromPlayer":"new","toPlayer":"old"})");
    EXPECT_EQ(PlayerId(), "old");

    int refusals = 0;
    auto& accounts = Resolve<IVelomarAccountsService>();
    // These three are refused without any answer from the server, while 12345 below is long enough
    // to be sent.
    for (const char* id : {" ", "UnknownID", "1234"}) {
        accounts.RegisterAccount(AuthenticationProvider::google, id).Handle([&] { ++refusals; });
    }
    ExpectError("already linked to BrenloxId [other]");
    accounts.RegisterAccountConflictSafe(AuthenticationProvider::google, "12345").Handle([&] { ++refusals; });
    AnswerEveryAttempt("/accounts", 409, R"({"alreadyConnectedToPlayer": "other"})");
    // Three refused ids and the conflict make four. The conflict-safe call reports the other
    // player instead of switching to it.
    EXPECT_EQ(refusals, 4);
    EXPECT_EQ(PlayerId(), "old");
}

TEST_F(Identity, TheBackendLoginComesBackAfterItsSessionIsLost) {
    ExpectError("Backend login failed");
    StartProject("{}");
    EXPECT_EQ(Resolve<IPlayerPrefs>().LastKnownBackendId(),
              Resolve<IBackendAuthenticationService>().AuthenticationId().Value());
    SetFailing(device::Service::Backend, true);
    // The session is lost during this minute of failures. Once the service works again, the login
    // returns within 30 seconds without a call from the test.
    Wait(61);
    SetFailing(device::Service::Backend, false);
    EXPECT_FALSE(Get<device::IBackendClient>().IsClientLoggedIn());
    Wait(30);
    EXPECT_TRUE(Get<device::IBackendClient>().IsClientLoggedIn());
}

}  // namespace
}  // namespace homeroom
