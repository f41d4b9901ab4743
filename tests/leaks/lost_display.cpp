#include <QGuiApplication>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/internal/display_loss.h"
#include "platform/host/internal/qt_application.h"

// A program of its own, for Qt connects here to an X server of its own, which it then ends. Xlib tells of the loss
// once, on the first thread that calls it next: `lost_display other` calls it on another thread while the game plays,
// `lost_display ending` on the main thread once the game has ended its play. Either way the process ends at once, and
// never through Xlib's `exit`, which says "XIO" and runs the leak check beneath a game that is still whole.

namespace {

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// Answers the server's process; `DISPLAY` names it. Spawned, not forked: a child of this process makes no call but
/// the system's own before the server's program replaces it.
pid_t StartServer() {
    int pipe[2];
    if (::pipe(pipe) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {
        const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>("3"),
        const_cast<char*>("-screen"),   const_cast<char*>("0"),          const_cast<char*>("640x480x24"),
        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
    pid_t server = -1;
    const int spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) std::abort();
    close(pipe[1]);
    std::string display = ":";
    char c = 0;
    while (read(pipe[0], &c, 1) == 1 && c != '\n')
        display += c;
    close(pipe[0]);
    if (display == ":") std::abort();
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    return server;
}

void EndServer(pid_t server) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const pid_t server = StartServer();
    const homeroom::host::DisplayConnection connection;
    Display* display = XOpenDisplay(nullptr);
    if (!display) std::abort();
    const auto main = std::this_thread::get_id();
    if (mode == "ending") {
        EndServer(server);
        Say("The server has ended.");
        XSync(display, False);
        Say("Xlib came back.");
        return 0;
    }
    const homeroom::host::DisplayLossWatch watch([main] {
        Say(std::this_thread::get_id() == main ? "Saved on the main thread." : "Saved on the wrong thread.");
    });
    EndServer(server);
    std::atomic<bool> isCalling = false;
    std::thread other([&] {
        isCalling = true;
        XSync(display, False);
        Say("Xlib came back.");
    });
    other.detach();
    // Until Xlib has heard, the main thread calls nothing, and Qt's loop cannot find the break first.
    while (!isCalling)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    QGuiApplication::exec();
    Say("The loop ended.");
    return 0;
}
