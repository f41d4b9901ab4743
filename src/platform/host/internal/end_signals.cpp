#include "platform/host/internal/end_signals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <string>

#include <fmt/core.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace homeroom::host::end_signals {
namespace {

std::atomic<bool> isPlaying = false;
std::atomic<bool> isWindowShown = false;
/// The signal that came before play, or 0.
std::atomic<int> received = 0;
std::atomic<int> event = -1;

constexpr std::array<std::pair<int, std::string_view>, 3> Caught{
    {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}};

/// What an end before play says, for each signal, made before any can come: the handler may only write it.
const std::array<std::string, Caught.size()>& EndWords(std::string_view folder) {
    static const std::array<std::string, Caught.size()> words = [folder] {
        std::array<std::string, Caught.size()> made;
        for (size_t i = 0; i < Caught.size(); ++i) {
            made[i] = fmt::format("Homeroom ends on {} during its start, before it has played{}.\n", Caught[i].second,
                                  folder.empty() ? "" : fmt::format(" with the data folder {}", folder));
        }
        return made;
    }();
    return words;
}

/// Set before the handler is, and the same from then on.
const std::array<std::string, Caught.size()>* endWords = nullptr;

/// Says why on the terminal, and ends with the signal's status. Async-signal-safe.
[[noreturn]] void EndOn(int signal) {
    for (size_t i = 0; i < Caught.size(); ++i) {
        if (Caught[i].first != signal || !endWords) continue;
        const std::string& words = (*endWords)[i];
        // Nothing more can be done about a terminal that takes none of it.
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, words.data(), words.size());
    }
    _exit(128 + signal);
}

}  // namespace

int Catch(std::string_view folder) {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    event = descriptor;
    endWords = &EndWords(folder);
    struct sigaction action{};
    action.sa_handler = [](int signal) {
        if (isPlaying) {
            eventfd_write(event, 1);
            return;
        }
        // Set before the window is looked at, as the window's end looks here after it has gone.
        received = signal;
        if (!isWindowShown) EndOn(signal);
    };
    action.sa_flags = SA_RESTART;
    for (const auto& [signal, name] : Caught) {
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
    if (const int signal = received) EndOn(signal);
}

bool IsReceived() {
    return received != 0;
}

}  // namespace homeroom::host::end_signals
