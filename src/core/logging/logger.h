#pragma once

#include <string_view>

#include "platform/base/errors.h"
#include "platform/text/format.h"

namespace homeroom {

namespace device {
class ICrashReporting;
}

enum class LogLevel { Trace = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Critical = 5, None = 6 };

/// The one logging interface: `_logger.Error("Could not build {0}", error, areaId)`.
/// The error is optional. A message without values is logged as it stands, braces included.
class IMVPLogger {
public:
    virtual ~IMVPLogger() = default;

    virtual void Log(LogLevel level, std::string_view message, const homeroom::Error& error) = 0;

    void Trace(std::string_view message, const auto&... values) { Write<LogLevel::Trace>(message, values...); }
    void Debug(std::string_view message, const auto&... values) { Write<LogLevel::Debug>(message, values...); }
    void Info(std::string_view message, const auto&... values) { Write<LogLevel::Information>(message, values...); }
    void Warning(std::string_view message, const auto&... values) { Write<LogLevel::Warning>(message, values...); }
    void Error(std::string_view message, const auto&... values) { Write<LogLevel::Error>(message, values...); }
    void Critical(std::string_view message, const auto&... values) { Write<LogLevel::Critical>(message, values...); }

private:
#ifdef DEBUG
    static constexpr LogLevel LowestCompiledLevel = LogLevel::Trace;
#else
    static constexpr LogLevel LowestCompiledLevel = LogLevel::Error;
#endif

    template <LogLevel Level>
    void Write(std::string_view message, const homeroom::Error& error, const auto&... values) {
        if constexpr (Level >= LowestCompiledLevel) LogFormatted(Level, message, error, {text::Arg(values)...});
    }
    template <LogLevel Level>
    void Write(std::string_view message, const auto&... values) {
        Write<Level>(message, homeroom::Error(), values...);
    }
    void LogFormatted(LogLevel level, std::string_view message, const homeroom::Error& error, text::Args values);
};

/// Writes errors to the error log and drops the levels below them.
class Logger final : public IMVPLogger {
public:
    void Log(LogLevel level, std::string_view message, const homeroom::Error& error) override;

    /// From now on errors also go to crash reporting, which has to outlive the logger.
    void CrashReportingInitialized(device::ICrashReporting& crashReporting) { _crashReporting = &crashReporting; }

private:
    void WriteError(std::string_view message, const homeroom::Error& error);

    device::ICrashReporting* _crashReporting = nullptr;
};

}  // namespace homeroom
