#include "platform/host/internal/end_signals.h"

#include <atomic>
#include <csignal>

#include <sys/eventfd.h>
#include <unistd.h>

namespace homeroom::host::end_signals {
namespace {

std::atomic<bool> isPlaying = false;
std::atomic<bool> isWindowShown = false;
/// The signal that came before play, or 0.
std::atomic<int> received = 0;
std::atomic<int> event = -1;

}  // namespace

int Catch() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    event = descriptor;
    struct sigaction action{};
    action.sa_handler = [](int signal) {
        if (isPlaying) {
            eventfd_write(event, 1);
            return;
        }
        // Set before the window is looked at, as the window's end looks here after it has gone.
        received = signal;
        if (!isWindowShown) _exit(128 + signal);
    };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    return descriptor;
}

void BeginPlay() {
    isPlaying = true;
}

void SetWindowShown(bool isShown) {
    isWindowShown = isShown;
    if (!isShown) EndIfReceived();
}

void EndIfReceived() {
    if (const int signal = received) _exit(128 + signal);
}

bool IsReceived() {
    return received != 0;
}

}  // namespace homeroom::host::end_signals
