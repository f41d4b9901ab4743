#include "platform/base/error_log.h"

#include <cstdio>
#include <vector>

#include <fmt/core.h>

namespace homeroom::error_log {
namespace {

std::vector<Listener*>& Listeners() {
    static std::vector<Listener*> listeners;
    return listeners;
}

}  // namespace

void Write(std::string_view line) {
    if (Listeners().empty()) fmt::print(stderr, "{}\n", line);
    for (size_t i = 0; i < Listeners().size(); ++i) {
        Listeners()[i]->_onLine(line);
    }
}

void Write(const Error& error) {
    Write(Describe(error));
}

Listener::Listener(std::function<void(std::string_view)> onLine) : _onLine(std::move(onLine)) {
    Listeners().push_back(this);
}

Listener::~Listener() {
    std::erase(Listeners(), this);
}

}  // namespace homeroom::error_log
