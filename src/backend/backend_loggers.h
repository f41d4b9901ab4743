#pragma once

#include <string>

#include "core/logging/logger.h"

namespace homeroom {

struct CategoryLoggerDeps {
    IMVPLogger& _logger;
};

/// Passes errors on to the game's logger behind a category, and drops the levels below them.
class CategoryLogger : public IMVPLogger, private CategoryLoggerDeps {
public:
    using Deps = CategoryLoggerDeps;

    void Log(LogLevel level, std::string_view message, const homeroom::Error& error) final;

protected:
    CategoryLogger(Deps deps, std::string_view category) : Deps(deps), _category(category) {}

private:
    std::string_view _category;
};

class ServerCallLogger final : public CategoryLogger {
public:
    explicit ServerCallLogger(Deps deps) : CategoryLogger(deps, "[ServerCall]") {}
};

/// For the clients of the identity service and the cloud-save backend.
class VelomarLogger final : public CategoryLogger {
public:
    explicit VelomarLogger(Deps deps) : CategoryLogger(deps, "[Velomar]") {}

    /// Logs the error under its own message.
    void Report(const homeroom::Error& error) { Error(MessageOf(error), error); }
};

/// For the event hub's client.
class DataPlatformLogger final : public CategoryLogger {
public:
    explicit DataPlatformLogger(Deps deps) : CategoryLogger(deps, "[DataPlatform]") {}
};

/// The start of a server's answer, fit for a log: should the server echo the key, it is left out.
std::string QuoteAnswer(std::string_view body, std::string_view key);

}  // namespace homeroom
