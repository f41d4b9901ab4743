/*
 * Runs the whole project scope against a client that holds each request until a test answers it.
 * StartProject writes the settings, restarts the engine and builds a new container with that
 * client bound in it. From then on a subscription to a request adds an entry to the client's list,
 * Answer finds it by a part of its address, and disposing of the subscription takes it out.
 */
#pragma once

#include <list>

#include "app/composition/project_installer.h"
#include "platform/http/client.h"
#include "platform/json/value.h"
#include "platform/text/strings.h"
#include "support/engine_test.h"

namespace homeroom {

/// Keeps requests until the test answers them.
class ScriptedClient final : public http::IClient {
public:
    rx::Observable<http::Response> Send(http::Request request) override {
        // A request is opened and counted on subscription, not when Send is called, so each new
        // subscription to the same observable is another request.
        return rx::Create<http::Response>([this, request](const rx::Observer<http::Response>& receiver) {
            ++SentCount;
            const auto exchange = _open.insert(_open.end(), {request, receiver});
            // A std::list keeps this iterator valid while other exchanges come and go. Erasing is
            // left to disposal alone; Answer removes nothing itself.
            return rx::Disposable::Create([this, exchange] { _open.erase(exchange); });
        });
    }

    size_t OpenCount(std::string_view url = "") const { return std::ranges::count_if(_open, HasUrl{url}); }

    /// Answers the oldest open request whose address contains `url`, and returns that request.
    http::Request Answer(std::string_view url, int status, std::string body = {}, http::Headers headers = {}) {
        const auto found = std::ranges::find_if(_open, HasUrl{url});
        if (found == _open.end()) throw KeyNotFoundException("No request is open for " + std::string(url));
        // Copied, because answering can dispose of the subscription and erase the entry while it
        // is still needed below.
        const Exchange exchange = *found;
        exchange.Receiver.OnNext({status, std::move(headers), std::move(body)});
        exchange.Receiver.OnCompleted();
        return exchange.Request;
    }

    int SentCount = 0;

private:
    struct Exchange {
        http::Request Request;
        rx::Observer<http::Response> Receiver;
    };
    struct HasUrl {
        std::string_view Url;
        bool operator()(const Exchange& exchange) const { return text::Contains(exchange.Request.Url, Url); }
    };

    std::list<Exchange> _open;
};

/// The project's scope without any scene, and with the test in the place of the servers.
class BackendTest : public EngineTest {
protected:
    static constexpr const char* IdentityAndCloudSave =
        R"({"identity": {"url": "https://id", "key": "id-secret", "account": "account-1"},
            "cloudSave": {"url": "https://cloud", "key": "cloud-secret", "gameId": "g"}})";

    /// Ends the run before, if there is one.
    void StartProject(std::string_view services, double secondsAway = 0) {
        // The old container goes first, before the settings and the engine it ran on are replaced.
        _project.reset();
        WriteFile("services.json", services);
        Restart(secondsAway);
        _project.emplace(&Engine().Services());
        _project->BindInstance(_web).As<http::IClient>();
        InstallProject(*_project);
        _project->Start();
        RunFrames(5);
    }

    void TearDown() override {
        // The container was built on the engine's services, so it must end before the base class
        // tears the engine down.
        _project.reset();
        EngineTest::TearDown();
    }

    template <class T>
    T& Resolve() {
        return _project->Resolve<T>();
    }

    // Declared before _project, so it is destroyed after it: subscriptions that end with the
    // container still erase themselves from this client's list.
    ScriptedClient _web;

private:
    std::optional<di::Container> _project;
};

}  // namespace homeroom
