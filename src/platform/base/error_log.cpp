#include "platform/base/error_log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

namespace homeroom::error_log {
namespace {

std::vector<Listener*>& Listeners() {
    static std::vector<Listener*> listeners;
    return listeners;
}

/// Held while the listeners are changed or heard, so that a line may come from any thread (Qt warns from its own) and
/// no listener is called once its destructor has returned. A listener may write a line itself, and come and go, on the
/// thread that delivers.
std::recursive_mutex& ListenersMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// "<color=#RRGGBB>" and "</color>" become the terminal's escape codes, or nothing.
std::string TranslateColorTags(std::string_view line, bool forTerminal) {
    constexpr std::string_view open = "<color=#";
    constexpr std::string_view close = "</color>";
    constexpr size_t rgbDigits = 6;
    std::string result;
    while (!line.empty()) {
        if (line.starts_with(close)) {
            if (forTerminal) result += "\x1b[39m";
            line.remove_prefix(close.size());
        } else if (line.starts_with(open) && line.find('>') != std::string_view::npos) {
            const auto rgb = std::strtoul(std::string(line.substr(open.size(), rgbDigits)).c_str(), nullptr, 16);
            if (forTerminal) result += fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
            line.remove_prefix(line.find('>') + 1);
        } else {
            result += line.front();
            line.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace

void Write(std::string_view line) {
    const std::scoped_lock lock(ListenersMutex());
    if (Listeners().empty()) fmt::print(stderr, "{}\n", TranslateColorTags(line, isatty(STDERR_FILENO)));
    const auto plain = TranslateColorTags(line, false);
    for (size_t i = 0; i < Listeners().size(); ++i) {
        Listeners()[i]->_onLine(plain);
    }
}

void Write(const Error& error) {
    Write(Describe(error));
}

Listener::Listener(std::function<void(std::string_view)> onLine) : _onLine(std::move(onLine)) {
    const std::scoped_lock lock(ListenersMutex());
    Listeners().push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(ListenersMutex());
    std::erase(Listeners(), this);
}

}  // namespace homeroom::error_log
