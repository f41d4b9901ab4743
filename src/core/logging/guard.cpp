/*
 * Evaluates preconditions and remembers the outcome in one flag that all checks share. `IsTrue`
 * and `IsFalse` clear the flag and so start a chain, while the `And` variants leave it and can
 * only add a failure. Failures are reported through the attached logger, if there is one.
 */
#include "core/logging/guard.h"

#include "core/lifetime/disposer.h"
#include "core/logging/logger.h"

namespace homeroom::Guard {
namespace {

bool failed = false;
IMVPLogger* attachedLogger = nullptr;
int attachments = 0;

void Report(const std::string& message, const Error& error) {
    if (attachedLogger) {
        attachedLogger->Error(message, error);
    } else {
        // This temporary logger has no crash reporting attached, so the failure reaches the error
        // log only.
        Logger().Error(message, error);
    }
}

}  // namespace

bool IsTrue(bool condition, std::string_view message, Context context, GuardPolicy policy, Caller caller) {
    // Without this, an earlier failure would spoil the new chain. After `IsTrue(false)`,
    // `AndIsTrue(true)` still returns false.
    failed = false;
    return AndIsTrue(condition, message, context, policy, caller);
}

bool IsFalse(bool condition, std::string_view message, Context context, GuardPolicy policy, Caller caller) {
    return IsTrue(!condition, message, context, policy, caller);
}

bool AndIsTrue(bool condition, std::string_view message, Context context, GuardPolicy policy, Caller caller) {
    if (!condition) ForceFailure(message, context, policy, caller);
    return !failed;
}

bool AndIsFalse(bool condition, std::string_view message, Context context, GuardPolicy policy, Caller caller) {
    return AndIsTrue(!condition, message, context, policy, caller);
}

void ForceFailure(std::string_view message, Context context, GuardPolicy policy, Caller caller) {
    const auto line = text::Format("{0} context({1})", message, context.Write());
    failed = true;
    if (policy == GuardPolicy::LogWarning) return;
    if (policy != GuardPolicy::ThrowOnEditor && policy != GuardPolicy::AlwaysThrow) {
        throw ArgumentOutOfRangeException("policy: This should not be possible");
    }
    const auto place = text::Format("at {0} in {1}:{2}", caller.function_name(), caller.file_name(), caller.line());
    const auto error = MakeError<GuardException>(line, place);
    // Reported before the throw, so the log has the failure even if a caller swallows the
    // exception.
    Report(line, error);
    if (policy == GuardPolicy::AlwaysThrow) std::rethrow_exception(error);
}

bool Failed() {
    return failed;
}

void InitializeLogger(IMVPLogger& logger, IDisposer& scope) {
    // Kept as a plain pointer, so the logger has to live until the scope ends.
    attachedLogger = &logger;
    // A reloaded scope may attach before the one that it replaces has ended.
    OnDisposal(scope, [attachment = ++attachments] {
        if (attachment == attachments) attachedLogger = nullptr;
    });
}

}  // namespace homeroom::Guard
