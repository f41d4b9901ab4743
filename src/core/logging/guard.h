#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/base/errors.h"
#include "platform/text/format.h"

namespace homeroom {

class IDisposer;
class IMVPLogger;

enum class GuardPolicy {
    /// Only records the failure.
    LogWarning = 0,
    /// Logs an error and lets the caller go on.
    ThrowOnEditor = 1,
    /// Logs an error, then throws it.
    AlwaysThrow = 2,
};

class GuardException : public Exception {
public:
    GuardException(const std::string& message, std::string stackTrace)
        : Exception(message), _stackTrace(std::move(stackTrace)) {}

    /// Where the check stands.
    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _stackTrace;
};

}  // namespace homeroom

/// Preconditions. Every check returns whether all is well, which is `!Failed()`:
///
///     if (!Guard::IsTrue(CanBuy().Value(), "CanBuy.Value", areaId)) return;
namespace homeroom::Guard {

/// A value to show in the message. It is turned into text only if the check fails.
struct Context : text::Arg {
    using Arg::Arg;
    /// The policy comes after the context; pass `{}` for none.
    Context(GuardPolicy) = delete;
};

constexpr auto DefaultPolicy = GuardPolicy::ThrowOnEditor;
using Caller = std::source_location;

bool IsTrue(bool condition, std::string_view message, Context context = {}, GuardPolicy policy = DefaultPolicy,
            Caller caller = Caller::current());
bool IsFalse(bool condition, std::string_view message, Context context = {}, GuardPolicy policy = DefaultPolicy,
             Caller caller = Caller::current());

/// These continue a chain: an earlier failure stands even if the check holds.
bool AndIsTrue(bool condition, std::string_view message, Context context = {}, GuardPolicy policy = DefaultPolicy,
               Caller caller = Caller::current());
bool AndIsFalse(bool condition, std::string_view message, Context context = {}, GuardPolicy policy = DefaultPolicy,
                Caller caller = Caller::current());

void ForceFailure(std::string_view message, Context context = {}, GuardPolicy policy = DefaultPolicy,
                  Caller caller = Caller::current());

/// Whether the latest check, or chain of checks, failed.
bool Failed();

/// Failures go to `logger` until `scope` ends. Without a logger they go straight to the error log.
void InitializeLogger(IMVPLogger& logger, IDisposer& scope);

void DebugOnly([[maybe_unused]] const auto& callback) {
#ifdef DEBUG
    callback();
#endif
}

}  // namespace homeroom::Guard
