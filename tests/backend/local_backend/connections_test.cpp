/*
 * Talks to the local backend over raw sockets, to see exactly which bytes it sends and when it
 * closes a connection. Each test sets a fault for one service, opens connections and reads until
 * the server hangs up or patience runs out. The result tells three endings apart: text, a close
 * without a word, and a connection that is still open.
 */
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "local_backend/local_backend.h"
#include "playtest/temporary_folder.h"

namespace homeroom::local_backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* Key = "connections-key";
// The blank line at the end completes the request; without it the server would go on waiting for
// headers.
const std::string Located = fmt::format("GET /check?access_key={} HTTP/1.1\r\nHost: localhost\r\n\r\n", Key);

/// A client that speaks plain bytes, so that a test sees exactly what the server says and when it hangs up.
class Connection {
public:
    explicit Connection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw InvalidOperationException("Cannot connect");
        }
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(_socket); }

    // A failed ASSERT_EQ leaves only this function; the test that called it goes on.
    void Send(std::string_view bytes) const { ASSERT_EQ(send(_socket, bytes.data(), bytes.size(), 0), bytes.size()); }

    /// All the server says until it closes the connection, or nullopt if it is still open after `patience`.
    std::optional<std::string> ReceiveAll(std::chrono::milliseconds patience) const {
        std::string received;
        // One deadline covers the whole answer, so a server that sends a little at a time cannot
        // stretch the wait.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd waiting{_socket, POLLIN, 0};
            // A poll result of 0 means that the time ran out with nothing to read, so the
            // connection still counts as open.
            if (left <= 0ms || poll(&waiting, 1, static_cast<int>(left.count())) == 0) return std::nullopt;
            char buffer[4096];
            const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
            // 0 means that the server closed the connection, and a negative count is an error such
            // as a reset. Both end the answer with what has come so far, which may be nothing.
            if (count <= 0) return received;
            received.append(buffer, static_cast<size_t>(count));
        }
    }

private:
    int _socket;
};

class LocalBackendConnections : public testing::Test {
protected:
    // The port is what follows the last colon of the URL.
    int Port() const { return std::stoi(_backend.Url().substr(_backend.Url().rfind(':') + 1)); }

    playtest::TemporaryFolder _folder;
    // Declared after the folder it works in, so it is destroyed before that folder is.
    LocalBackend _backend{_folder.Path(), Key};
};

TEST_F(LocalBackendConnections, EachFaultAnswersAsScriptedAndClosesTheConnection) {
    struct Case {
        local_backend::Fault Fault;
        std::string Begins;
        std::string Contains;
    };
    for (const auto& [fault, begins, contains] : {
             Case{Fault::None, "HTTP/1.1 200", R"({"country_code":"DE"})"},
             Case{Fault::Fail, "HTTP/1.1 500", "scripted"},
             Case{Fault::Garbage, "HTTP/1.1 200", "<html>/check?access_key="},
             Case{Fault::Drop, "", ""},
         }) {
        SCOPED_TRACE(enums::ToString(fault));
        _backend.SetFault(Service::Geolocation, fault);
        const Connection connection(Port());
        connection.Send(Located);
        const std::optional<std::string> answer = connection.ReceiveAll(3s);
        // Stops the test here if the connection is still open, because the lines below read the
        // optional's value.
        ASSERT_TRUE(answer);
        EXPECT_THAT(*answer, StartsWith(begins));
        EXPECT_THAT(*answer, HasSubstr(contains));
        // A dropped connection must say nothing at all, which the two checks above cannot prove.
        if (fault == Fault::Drop) {
            EXPECT_THAT(*answer, IsEmpty());
        }
    }
}

TEST_F(LocalBackendConnections, AHangingServiceSaysNothingUntilTheFaultEndsAndThenDrops) {
    _backend.SetFault(Service::Geolocation, Fault::Hang);
    const Connection connection(Port());
    connection.Send(Located);
    // No value means that the connection is still open. Once the fault ends, the same call returns
    // an empty text: closed, without a late answer.
    EXPECT_EQ(connection.ReceiveAll(500ms), std::nullopt);

    // Another service, and another connection, are served meanwhile.
    const Connection other(Port());
    other.Send(fmt::format("GET /token?access_key={} HTTP/1.1\r\n\r\n", Key));
    EXPECT_THAT(other.ReceiveAll(3s).value_or(""), StartsWith("HTTP/1.1 200"));

    _backend.SetFault(Service::Geolocation, Fault::None);
    EXPECT_EQ(connection.ReceiveAll(3s), "");
}

TEST_F(LocalBackendConnections, ASlowClientIsAnsweredAndASilentOneLetGo) {
    const Connection slow(Port());
    // The request breaks off inside its first line and goes on 1.5 seconds later. The server must
    // keep the first 20 bytes and wait for the rest.
    slow.Send(Located.substr(0, 20));
    std::this_thread::sleep_for(1500ms);
    slow.Send(Located.substr(20));
    EXPECT_THAT(slow.ReceiveAll(3s).value_or(""), StartsWith("HTTP/1.1 200"));

    const Connection silent(Port());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(silent.ReceiveAll(12s), "");
    // A client that sends nothing is let go without a word, but not before four seconds, which
    // leaves room for slow ones like the one above.
    EXPECT_GT(std::chrono::steady_clock::now() - started, 4s);
}

}  // namespace
}  // namespace homeroom::local_backend
