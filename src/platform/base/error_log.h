#pragma once

#include <functional>
#include <string_view>

#include "platform/base/errors.h"

/// The one place where error lines end up. Without a listener they go to the standard error stream.
namespace homeroom::error_log {

void Write(std::string_view line);
void Write(const Error& error);

/// Receives every line for as long as it lives: the log file, a test, the playtest driver. A line may come from any
/// thread, and is heard under a lock: a listener may write a line itself, but never waits for another thread.
class Listener {
public:
    explicit Listener(std::function<void(std::string_view)> onLine);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(std::string_view line);
    std::function<void(std::string_view)> _onLine;
};

/// Runs `action`; what it throws is logged and goes no further.
template <class F>
void Guarded(F&& action) {
    try {
        action();
    } catch (...) {
        Write(std::current_exception());
    }
}

}  // namespace homeroom::error_log
