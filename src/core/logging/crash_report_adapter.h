#pragma once

#include <string_view>

#include "platform/base/errors.h"

namespace homeroom {

namespace device {
class ICrashReporting;
}

/// Stands in for the exception of an error that was logged without one.
struct CrashReportUnspecifiedException : Exception {
    using Exception::Exception;
};

namespace CrashReportAdapter {

/// Writes the error to the crash log and records it as a non-fatal exception.
void LogError(device::ICrashReporting& crashReporting, std::string_view message, const Error& error);

}  // namespace CrashReportAdapter
}  // namespace homeroom
