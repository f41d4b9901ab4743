#include "platform/host/internal/end_signals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace homeroom::host::end_signals {
namespace {

std::atomic<bool> isPlaying = false;
std::atomic<bool> isWindowShown = false;
/// The signal that came before play, or 0.
std::atomic<int> received = 0;
/// What the handler writes to once the game plays, or -1 where nothing could be made to hear it.
std::atomic<int> event = -1;

constexpr std::array<std::pair<int, std::string_view>, 3> Caught{
    {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}};

/// What an end says, for each signal, made before any can come: the handler may only write it.
struct Words {
    /// Before play.
    std::array<std::string, Caught.size()> BeforePlay;
    /// In play, where nothing could be made to hear the signal.
    std::array<std::string, Caught.size()> Unheard;
};

const Words& EndWords(std::string_view folder) {
    static const Words words = [folder] {
        Words made;
        for (size_t i = 0; i < Caught.size(); ++i) {
            made.BeforePlay[i] =
                fmt::format("Homeroom ends on {} during its start, before it has played{}.\n", Caught[i].second,
                            folder.empty() ? "" : fmt::format(" with the data folder {}", folder));
            made.Unheard[i] = fmt::format(
                "Homeroom ends on {} at once, without saving what was played since its last save: it could not "
                "watch for end signals.\n",
                Caught[i].second);
        }
        return made;
    }();
    return words;
}

/// Set before the handler is, and the same from then on.
const Words* endWords = nullptr;

/// Says why on the terminal, and ends with the signal's status. Async-signal-safe.
[[noreturn]] void EndOn(int signal) {
    for (size_t i = 0; i < Caught.size(); ++i) {
        if (Caught[i].first != signal || !endWords) continue;
        const std::string& words = isPlaying ? endWords->Unheard[i] : endWords->BeforePlay[i];
        // Nothing more can be done about a terminal that takes none of it.
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, words.data(), words.size());
    }
    _exit(128 + signal);
}

/// The descriptor that an end signal in play makes readable, and the one that the handler writes to: an eventfd is
/// both; where none can be made (no descriptor left, a sandbox that refuses the call), a pipe's two ends; -1 where
/// neither can be made, which is said on the terminal at once.
struct Wakeup {
    int Read = -1;
    int Write = -1;
};

int MakeEvent() {
    return eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

Wakeup MakeWakeup(int (*makeEvent)()) {
    if (const int descriptor = makeEvent(); descriptor >= 0) return {descriptor, descriptor};
    const int eventError = errno;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) return {ends[0], ends[1]};
    fmt::print(stderr,
               "Homeroom cannot watch for end signals (eventfd: {}; pipe: {}): SIGINT, SIGTERM and SIGHUP in play "
               "end it at once, without saving what was played since its last save.\n",
               std::generic_category().message(eventError), std::generic_category().message(errno));
    return {};
}

}  // namespace

int Catch(std::string_view folder, int (*makeEvent)()) {
    static const Wakeup wakeup = MakeWakeup(makeEvent ? makeEvent : MakeEvent);
    event = wakeup.Write;
    endWords = &EndWords(folder);
    struct sigaction action{};
    action.sa_handler = [](int signal) {
        // The call that the signal came in has yet to read its errno.
        const int error = errno;
        if (isPlaying && event >= 0) {
            // Eight bytes, as an eventfd takes them; a pipe takes any, and one already full is readable.
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(event, &one, sizeof one);
            errno = error;
            return;
        }
        // Set before the window is looked at, as the window's end looks here after it has gone.
        received = signal;
        if (isPlaying || !isWindowShown) EndOn(signal);
        errno = error;
    };
    action.sa_flags = SA_RESTART;
    for (const auto& [signal, name] : Caught) {
        sigaction(signal, &action, nullptr);
    }
    return wakeup.Read;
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
