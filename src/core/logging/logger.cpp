/*
 * Formats messages and sends errors to the error log and, once it is attached, to crash reporting.
 * The level methods of the interface end in `LogFormatted`, which calls the virtual `Log`;
 * `Logger` passes on only `Error` and `Critical` to `WriteError`.
 */
#include "core/logging/logger.h"

#include "core/logging/crash_report_adapter.h"
#include "core/logging/guard.h"
#include "core/logging/log_colorizer.h"
#include "platform/base/error_log.h"
#include "platform/base/type_name.h"
#include "platform/json/value.h"

namespace homeroom {
namespace {

json::Value ToJson(const Error& error) {
    json::Value value = json::Object{};
    if (const auto* exception = ErrorAs<std::exception>(error)) value.Set("ClassName", TypeName(typeid(*exception)));
    value.Set("Message", MessageOf(error));
    if (const auto* failure = ErrorAs<GuardException>(error)) value.Set("StackTrace", failure->StackTrace());
    // Recursion follows the chain of inner exceptions and stops at the first error that has none.
    if (const auto* ours = ErrorAs<Exception>(error); ours && ours->InnerException()) {
        value.Set("InnerException", ToJson(ours->InnerException()));
    }
    return value;
}

}  // namespace

void IMVPLogger::LogFormatted(LogLevel level, std::string_view message, const homeroom::Error& error,
                              text::Args values) {
    // Skipping the formatter keeps a message such as "{x}" intact when there are no values.
    if (values.size() == 0) return Log(level, message, error);
    Log(level, text::FormatArgs(text::InvariantCulture(), message, values), error);
}

void Logger::Log(LogLevel level, std::string_view message, const homeroom::Error& error) {
    // `None` passes this check but matches neither branch below, so it writes nothing.
    if (level < LogLevel::Trace || level > LogLevel::None) {
        throw ArgumentOutOfRangeException(text::Format("level: {0}", level));
    }
    if (level == LogLevel::Error) WriteError(message, error);
    if (level == LogLevel::Critical) WriteError(text::Format("[FATAL] {0}", message), error);
}

void Logger::WriteError(std::string_view message, const homeroom::Error& error) {
    std::string line(message);
    // The JSON goes into the log line only. Crash reporting gets the uncoloured message and the
    // error itself.
    if (error) line += "\n" + ToJson(error).ToIndentedString();
    error_log::Write(LogColorizer::Colorize(line));
    if (_crashReporting) CrashReportAdapter::LogError(*_crashReporting, message, error);
}

}  // namespace homeroom
