#pragma once

#include <memory>
#include <string>
#include <vector>

#include "local_backend/backend_store.h"
#include "platform/base/enum_names.h"

namespace homeroom::local_backend {

enum class Service { Identity, CloudSave, Token, EventHub, Geolocation };
ENUM_NAMES(Service, Identity, CloudSave, Token, EventHub, Geolocation);

enum class Fault {
    None,
    /// Answers 500.
    Fail,
    /// Keeps the connection open and says nothing, for as long as the fault lasts.
    Hang,
    /// Closes the connection without an answer.
    Drop,
    /// Answers 200, with a page of HTML that quotes the request.
    Garbage,
};
ENUM_NAMES(Fault, None, Fail, Hang, Drop, Garbage);

/// Stands in for all the game's servers, on the loopback address only, for as long as it lives.
class LocalBackend {
public:
    /// Port 0 is any free one. Throws if the port cannot be had.
    LocalBackend(const std::string& folder, std::string key, int port = 0);
    ~LocalBackend();

    std::string Url() const;
    /// A "services.json" that leads a game here. Every game that has it signs in as the same player.
    json::Value Settings() const;
    BackendStore& Store();

    /// Over HTTP: PUT /faults/SERVICE/FAULT, with the key as "Authorization".
    void SetFault(Service service, Fault fault);
    /// The next downloads of a savegame, whoever asks, get these copies in turn, and a HEAD describes the copy that
    /// the next download gets; after them, the stored savegames again.
    void AnswerDownloadsWith(std::vector<CloudSavegame> copies);

private:
    class Server;
    std::unique_ptr<Server> _server;
};

}  // namespace homeroom::local_backend
