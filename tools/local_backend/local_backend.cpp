/*
 * Plays the game's online services on one local HTTP server: identity, cloud saves, event tokens,
 * events and geolocation. Every request goes through the handler that `Route` builds, which acts
 * out a scripted fault, then checks the key, then calls the endpoint. What has to last goes to
 * `BackendStore`, while faults and prepared downloads stay in memory, each under a lock of its
 * own. The server listens on its own thread from the end of construction until its destructor
 * stops it. `LocalBackend` is the front that passes calls on to it.
 */
#include "local_backend/local_backend.h"

#include <deque>
#include <filesystem>

#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/http/message.h"
#include "platform/text/strings.h"

namespace homeroom::local_backend {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* EventContentType = "application/json;type=entry;charset=utf-8";
// 16 MiB, which is 16,777,216 bytes.
constexpr size_t MaxBodyBytes = 16 << 20;

enum Status {
    Ok = 200,
    Created = 201,
    NoContent = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Conflict = 409,
    ServerError = 500
};

/// A client that says nothing for this long is let go, and so is one that takes no answer.
constexpr time_t PatienceSeconds = 5;

// Anything but IPv4 gives -1, which is no port and so matches no request.
int PortOf(const sockaddr_in& address) {
    return address.sin_family == AF_INET ? ntohs(address.sin_port) : -1;
}

/// Ends the connection that the request came on, without an answer. The server keeps its sockets to itself, so this
/// looks for the one whose two ends are the request's.
void HangUp(const Request& request) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // The entries are named after the process's open descriptors, so the name is the number to
        // ask about.
        const int socket = std::stoi(entry.path().filename().string());
        sockaddr_in local{};
        sockaddr_in remote{};
        socklen_t size = sizeof local;
        // Descriptors that are not sockets fail here, and a socket without a peer, such as the
        // listening one, fails at the next call. Both are passed over.
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) != 0) continue;
        // The call above wrote the length of its result into `size`, so it has to be set again.
        size = sizeof remote;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &size) != 0) continue;
        // A client in this same process has a socket with the same two ports the other way round.
        // Comparing each end with its own side picks the server's socket.
        if (PortOf(local) == request.local_port && PortOf(remote) == request.remote_port) {
            // Shuts the connection down but does not close the descriptor, which still belongs to
            // the server and is closed by it.
            shutdown(socket, SHUT_RDWR);
            return;
        }
    }
}

void Answer(Response& response, Status status, const json::Value& body) {
    response.status = status;
    response.set_content(body.ToString(), "application/json");
}

void Describe(Response& response, const CloudSavegame& savegame) {
    response.set_header("X-Savegame-Version", std::to_string(savegame.Version));
    response.set_header("X-Savegame-Last-Modified", savegame.LastModified);
    response.set_header("X-Savegame-Checksum", fmt::format("{:x}", std::hash<std::string>()(savegame.Body)));
    response.set_header("X-Savegame-Metadata", savegame.Metadata);
}

}  // namespace

class LocalBackend::Server final : private httplib::Server {
public:
    Server(const std::string& folder, std::string key, int port) : Store(folder), Key(std::move(key)) {
        AddRoutes();
        set_payload_max_length(MaxBodyBytes);
        // One request for each connection, so that dropping one drops nothing else.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(PatienceSeconds);
        set_read_timeout(PatienceSeconds);
        set_write_timeout(PatienceSeconds);
        // Port 0 lets the system choose a free one, and `Port` then holds the choice. Both ways of
        // binding end in -1 on failure.
        Port = port == 0 ? bind_to_any_port(Loopback) : (bind_to_port(Loopback, port) ? port : -1);
        // Thrown before the listener starts, because destroying a `std::thread` that is still
        // joinable ends the program.
        if (Port < 0) throw InvalidOperationException(fmt::format("Cannot listen on port {}", port));
        _listener = std::thread([this] { listen_after_bind(); });
        // Until then, `stop` would do nothing.
        while (!is_running()) {
            std::this_thread::yield();
        }
    }

    ~Server() override {
        // A request held by `Fault::Hang` waits until its fault changes. The listener does not
        // finish while a handler is still running, so without this `join` could wait for ever.
        for (const Service service : enums::Values<Service>()) {
            SetFault(service, Fault::None);
        }
        stop();
        _listener.join();
    }

    std::string Url() const { return fmt::format("http://{}:{}", Loopback, Port); }

    void SetFault(Service service, Fault fault) {
        const std::scoped_lock lock(_faultsLock);
        _faults[service] = fault;
        // All waiters are woken because they may wait for different services. Those whose fault is
        // still `Hang` go back to waiting.
        _faultsChanged.notify_all();
    }

    void AnswerDownloadsWith(std::vector<CloudSavegame> copies) {
        const std::scoped_lock lock(_downloadsLock);
        // Replaces what was left of an earlier list. An empty list sends downloads back to the
        // store.
        _downloads.assign(copies.begin(), copies.end());
    }

    BackendStore Store;
    std::string Key;
    int Port = 0;

private:
    using Endpoint = void (Server::*)(const Request&, Response&);

    void AddRoutes() {
        const std::string identity = "/v2/games/[^/]+";
        // The brackets capture the player's id, which the endpoints read as `matches[1]`. The
        // game's id is matched but not used.
        const std::string savegame = R"(/v1/games/[^/]+/players/([\w-]+)/savegame)";
        Post(identity + "/players", Route(Service::Identity, &Server::Install));
        Post(identity + R"(/players/([\w-]+)/accounts)", Route(Service::Identity, &Server::LinkAccount));
        Post(identity + "/tracking/account-switches", Route(Service::Identity, &Server::NoteSwitch));
        Get(savegame, Route(Service::CloudSave, &Server::Download));
        // The expected version is an optional last part: `/savegame/7` puts "7" into `matches[2]`,
        // and `/savegame` leaves it empty. Nine digits at most keep the number within an `int`.
        Put(savegame + R"((?:/(\d{1,9}))?)", Route(Service::CloudSave, &Server::Upload));
        Get("/token", Route(Service::Token, &Server::IssueToken));
        Post("/hub/messages", Route(Service::EventHub, &Server::TakeEvent));
        Get("/check", Route(Service::Geolocation, &Server::Locate));
        // Has no service, so that no scripted fault can block the route that ends faults. It still
        // asks for the key.
        Put(R"(/faults/(\w+)/(\w+))", Route(std::nullopt, &Server::ScriptFault));
    }

    Handler Route(std::optional<Service> service, Endpoint endpoint) {
        // The arguments are captured by copy, as the handler is called long after `Route` has
        // returned.
        return [=, this](const Request& request, Response& response) {
            // Comes before the key check, so a fault also strikes requests with a wrong key.
            if (service && Misbehaves(*service, request, response)) return;
            if (!IsAuthorized(service, request)) return Answer(response, Unauthorized, json::Object{{"error", "key"}});
            // A `FormatException` from an endpoint becomes a 400 with its message. Other
            // exceptions are not caught here.
            try {
                (this->*endpoint)(request, response);
            } catch (const FormatException& fault) {
                Answer(response, BadRequest, json::Object{{"error", fault.Message()}});
            }
        };
    }

    bool Misbehaves(Service service, const Request& request, Response& response) {
        std::unique_lock lock(_faultsLock);
        switch (_faults[service]) {
            case Fault::None: return false;
            case Fault::Fail: Answer(response, ServerError, json::Object{{"error", "scripted"}}); break;
            case Fault::Hang:
                // Waiting releases the lock, without which `SetFault` could never get in to end
                // the fault. Afterwards the request is dropped whatever the new fault is, even
                // `None`, because the case falls through.
                _faultsChanged.wait(lock, [&] { return _faults[service] != Fault::Hang; });
                [[fallthrough]];
            case Fault::Drop: HangUp(request); break;
            case Fault::Garbage:
                // Sets no status, so the client sees a success whose body is HTML instead of JSON.
                response.set_content(
                    fmt::format("<html>{} {}</html>", request.target, request.get_header_value("Authorization")),
                    "text/html");
                break;
        }
        return true;
    }

    bool IsAuthorized(std::optional<Service> service, const Request& request) const {
        // These two services take the key from the query, the others from the header. A route
        // without a service equals none of them, so it expects the plain key in the header.
        if (service == Service::Token || service == Service::Geolocation) {
            return request.get_param_value("access_key") == Key;
        }
        return request.get_header_value("Authorization") == (service == Service::EventHub ? Token() : Key);
    }

    /// It outlasts a restart of the server with the same key.
    std::string Token() const { return fmt::format("Token {:x}", std::hash<std::string>()(Key)); }

    void Install(const Request& request, Response& response) {
        // A device that asks again gets the same id, and the status is 201 then too.
        const std::string playerId = Store.PlayerOf(json::Parse(request.body)["deviceId"].AsString());
        Answer(response, Created, json::Object{{"brenloxId", playerId}});
    }

    void LinkAccount(const Request& request, Response& response) {
        const json::Value account = json::Parse(request.body);
        const std::string& provider = account["authenticationProvider"].AsString();
        const std::string playerId = request.matches[1];
        // Provider and account id together form the key, so the same id at two providers counts as
        // two accounts.
        const std::string owner = Store.Link(provider + ':' + account["accountId"].AsString(), playerId);
        // Linking an account again to its own player succeeds. If it belongs to another player,
        // nothing changes and the answer is 409 with that player's id.
        if (owner == playerId) return Answer(response, Ok, json::Object{});
        Answer(response, Conflict,
               json::Object{{"authenticationProvider", provider}, {"alreadyConnectedToPlayer", owner}});
    }

    void NoteSwitch(const Request&, Response& response) { response.status = NoContent; }

    /// For HEAD too.
    void Download(const Request& request, Response& response) {
        const CloudSavegame savegame = NextDownload(request);
        // Version 0 means that nothing has been uploaded yet, which is answered with 204 and
        // neither headers nor body.
        response.status = savegame.Version == 0 ? NoContent : Ok;
        if (savegame.Version == 0) return;
        Describe(response, savegame);
        response.set_content(savegame.Body, "application/json");
    }

    CloudSavegame NextDownload(const Request& request) {
        const std::scoped_lock lock(_downloadsLock);
        // Prepared copies go first, whichever player asks; the store answers once they are used
        // up.
        if (_downloads.empty()) return Store.Savegame(request.matches[1]);
        CloudSavegame next = _downloads.front();
        // HEAD only looks, so the GET that follows it still receives the same copy.
        if (request.method != "HEAD") _downloads.pop_front();
        return next;
    }

    void Upload(const Request& request, Response& response) {
        const std::string playerId = request.matches[1];
        const bool isStored = Store.Upload(playerId, request.body, request.get_header_value("X-Savegame-Metadata"),
                                           text::ParseInt(request.matches[2].str()));
        // Read after the attempt, so the headers show the new version on success and the one
        // already stored on a conflict.
        Describe(response, Store.Savegame(playerId));
        Answer(response, isStored ? Ok : Conflict, json::Object{});
    }

    // A game under test has a calendar of its own, so the token never expires.
    void IssueToken(const Request&, Response& response) {
        // `Url` is a base address: the events themselves are taken at `/hub/messages`. The content
        // type and the authorization given here are the ones that `TakeEvent` and `IsAuthorized`
        // compare with.
        Answer(response, Ok,
               json::Object{{"HttpVerb", "POST"},
                            {"Url", Url() + "/hub"},
                            {"ContentType", EventContentType},
                            {"Authorization", Token()},
                            {"ValidUntilUtc", "9999-01-01T00:00:00Z"}});
    }

    void TakeEvent(const Request& request, Response& response) {
        json::Require(request.get_header_value("Content-Type") == EventContentType, "wrong content type");
        json::Require(request.get_param_value("api-version") == "2014-01", "wrong api-version");
        Store.AddEvent(json::Parse(request.body));
        response.status = Created;
    }

    void Locate(const Request&, Response& response) { Answer(response, Ok, json::Object{{"country_code", "DE"}}); }

    void ScriptFault(const Request& request, Response& response) {
        // `PUT /faults/CloudSave/Hang` makes each cloud save request wait until another fault is
        // set for that service.
        SetFault(enums::Parse<Service>(request.matches[1].str()), enums::Parse<Fault>(request.matches[2].str()));
        response.status = NoContent;
    }

    std::mutex _faultsLock;
    std::condition_variable _faultsChanged;
    std::map<Service, Fault> _faults;
    std::mutex _downloadsLock;
    std::deque<CloudSavegame> _downloads;
    std::thread _listener;
};

LocalBackend::LocalBackend(const std::string& folder, std::string key, int port)
    : _server(std::make_unique<Server>(folder, std::move(key), port)) {}

// Defined here because `std::unique_ptr` needs the complete `Server` to destroy it.
LocalBackend::~LocalBackend() = default;

std::string LocalBackend::Url() const {
    return _server->Url();
}

json::Value LocalBackend::Settings() const {
    const std::string& key = _server->Key;
    // The event hub gets no key of its own but the address that issues its token. The key is part
    // of a query there, so it has to be escaped.
    return json::Object{{"identity", json::Object{{"url", Url()}, {"key", key}, {"account", "local-player"}}},
                        {"cloudSave", json::Object{{"url", Url()}, {"key", key}, {"gameId", "homeroom"}}},
                        {"eventHub", json::Object{{"tokenUrl", Url() + "/token?access_key=" + http::Escape(key)}}},
                        {"geolocation", json::Object{{"url", Url()}, {"key", key}}}};
}

BackendStore& LocalBackend::Store() {
    // The reference is good for as long as this backend lives. The store does its own locking, so
    // a test can use it while requests are being served.
    return _server->Store;
}

void LocalBackend::SetFault(Service service, Fault fault) {
    _server->SetFault(service, fault);
}

void LocalBackend::AnswerDownloadsWith(std::vector<CloudSavegame> copies) {
    _server->AnswerDownloadsWith(std::move(copies));
}

}  // namespace homeroom::local_backend
