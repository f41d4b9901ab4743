#pragma once

#include <functional>
#include <string_view>

/// Lines for a developer that are not errors. They go to the standard error stream, unless they are redirected.
namespace homeroom::info_log {

void Write(std::string_view line);

/// Takes every line for as long as it lives. There is one at a time.
class Redirection {
public:
    explicit Redirection(std::function<void(std::string_view)> onLine);
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection();
};

}  // namespace homeroom::info_log
