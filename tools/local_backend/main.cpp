/*
 * Runs the game's local servers as a process of their own. main checks the arguments and turns an
 * exception into a message and a failing exit code. Serve blocks the stop signals, starts the
 * backend, writes the settings, prints the address and then sleeps until a signal comes.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <sys/stat.h>

#include "local_backend/local_backend.h"
#include "platform/text/strings.h"

namespace {

using namespace homeroom;

constexpr const char* Usage = R"(usage: local_backend FOLDER SETTINGS_FILE [PORT]

Serves identity, cloud save, the event hub and geolocation on the loopback address until it is interrupted, and keeps
their data in FOLDER. It writes the services.json that leads a game there to SETTINGS_FILE, then prints its address.
The key is $LOCAL_BACKEND_KEY, or else a random one.
)";

void Serve(const std::string& folder, const std::string& settingsFile, int port) {
    // Before any thread starts, so that only `sigwait` hears of them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // The settings hold the key.
    umask(S_IRWXG | S_IRWXO);

    const char* key = std::getenv("LOCAL_BACKEND_KEY");
    // An empty variable counts as unset. The servers stop when this object goes out of scope,
    // after `sigwait` returns.
    const local_backend::LocalBackend backend(folder, key && *key ? key : local_backend::RandomToken(), port);
    if (!(std::ofstream(settingsFile) << backend.Settings().ToIndentedString() << std::endl)) {
        throw files::FileException("Cannot write " + settingsFile);
    }
    // Printed after the settings are written, and flushed, so that a program that waits for this
    // line on a pipe can read the file at once.
    fmt::print("{}\n", backend.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const auto port = argc == 4 ? text::ParseInt(argv[3]) : 0;
    if (argc < 3 || argc > 4 || !port) {
        fmt::print(stderr, "{}", Usage);
        return EXIT_FAILURE;
    }
    try {
        Serve(argv[1], argv[2], *port);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
