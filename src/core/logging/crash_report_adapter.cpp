/*
 * Turns one logged error into two crash reports: a log entry with the full text, then a recorded
 * exception.
 */
#include "core/logging/crash_report_adapter.h"

#include "core/logging/guard.h"
#include "platform/device/telemetry.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace homeroom::CrashReportAdapter {
namespace {

constexpr size_t MaxMessageLength = 100;

}  // namespace

void LogError(device::ICrashReporting& crashReporting, std::string_view message, const Error& error) {
    auto content = text::Format("Error! Message: {0}", message);
    if (error) content += text::Format("\nException: {0}", error);
    // Only a `GuardException` carries a place here. For other errors the heading stays with
    // nothing below it.
    const auto* guardFailure = ErrorAs<GuardException>(error);
    content += "\nStackTrace: \n" + (guardFailure ? guardFailure->StackTrace() : std::string());
    crashReporting.Log(content);

    const std::string trimmed(text::FirstCharacters(message, MaxMessageLength));
    crashReporting.LogException(error ? error : MakeError<CrashReportUnspecifiedException>(trimmed));
}

}  // namespace homeroom::CrashReportAdapter
