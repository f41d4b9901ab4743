#pragma once

#include "core/logging/logger.h"

namespace homeroom {

/// The savegame machinery's logger: its messages start with "[Savegame] ".
class ISavegameLogger : public IMVPLogger {
public:
    using IMVPLogger::Error;
    /// Logs the error under its own message, without the prefix.
    virtual void Error(const homeroom::Error& error) = 0;
};

struct SavegameLoggerDeps {
    IMVPLogger& _logger;
};

class SavegameLogger final : public ISavegameLogger, private SavegameLoggerDeps {
public:
    using Deps = SavegameLoggerDeps;
    explicit SavegameLogger(Deps deps) : Deps(deps) {}

    using ISavegameLogger::Error;
    void Error(const homeroom::Error& error) override;
    void Log(LogLevel level, std::string_view message, const homeroom::Error& error) override;
};

}  // namespace homeroom
