/*
 * Checks the way of a message from the loggers to the written error lines and to crash reporting,
 * and the guards that report through a logger. TakeErrors gives the written lines, and a fake
 * crash reporter keeps the messages and errors it is handed. The guards share one logger and one
 * chain state between calls, so the order of guard calls matters.
 */
#include "core/lifetime/custom_lifecycle.h"
#include "core/logging/guard.h"
#include "core/logging/log_colorizer.h"
#include "core/logging/savegame_logger.h"
#include "platform/device/telemetry.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct FakeCrashReporting final : device::ICrashReporting {
    void CheckDependencies(std::function<void(device::DependencyStatus)>) override {}
    void SetUserId(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view, const device::EventParameters&) override {}
    void Log(std::string_view message) override { Lines.emplace_back(message); }
    void LogException(const Error& error) override { Errors.push_back(error); }

    std::vector<std::string> Lines;
    std::vector<Error> Errors;
};

class LoggingTest : public ScopeTest {
protected:
    Logger& _logger = Resolve<Logger>();
    SavegameLogger _savegameLogger{{_logger}};
};

TEST_F(LoggingTest, OnlyErrorsAreWrittenAndOnlyMessagesWithValuesAreFormatted) {
    _logger.Warning("dropped {0}", 1);
    _logger.Error("as it stands {0}");
    _logger.Critical("game {0}", true);
    // The argument {1} is inserted as it is and not formatted a second time. The details of the
    // error, with its inner error, follow on their own lines.
    _savegameLogger.Error("slot {0}", MakeError<FormatException>("outer", MakeError("inner")), "{1}");
    _savegameLogger.Error(MakeError("bare {"));
    EXPECT_THAT(TakeErrors(), ElementsAre("as it stands {0}", "[FATAL] game True",
                                          AllOf(StartsWith("[Savegame] slot {1}\n{\n"), HasSubstr("FormatException"),
                                                HasSubstr("\"Message\": \"inner\"")),
                                          StartsWith("bare {\n")));
    EXPECT_THROW(_logger.Log(LogLevel{7}, "", nullptr), ArgumentOutOfRangeException);
}

TEST_F(LoggingTest, KeywordsAreColouredOnlyAsWholeWords) {
    EXPECT_EQ(LogColorizer::Colorize("[FATAL] Timeout in gameplay: true"),
              "[<color=#fa2e39>FATAL</color>] Timeout in gameplay: <color=#26ca07>true</color>");
}

TEST_F(LoggingTest, ErrorsReachCrashReportingOnceItIsReady) {
    FakeCrashReporting crashReporting;
    _logger.Error("too early");
    _logger.CrashReportingInitialized(crashReporting);
    const auto error = MakeError("cause");
    _logger.Critical("game over", error);
    _logger.Error(std::string(150, 'x'));
    TakeErrors();

    // The error logged before the reporter was handed over is not sent later, which leaves two.
    // The assertion ends the test on a mismatch, because the indexing below needs both.
    ASSERT_EQ(crashReporting.Errors.size(), 2);
    EXPECT_EQ(crashReporting.Lines[0],
              "Error! Message: [FATAL] game over\nException: Exception: cause\nStackTrace: \n");
    EXPECT_EQ(crashReporting.Errors[0], error);
    // Text logged without an error is wrapped in one, with its 150 characters cut to 100.
    EXPECT_EQ(MessageOf(crashReporting.Errors[1]), std::string(100, 'x'));
}

TEST_F(LoggingTest, AGuardChainRemembersAnyFailureAndReportsEach) {
    EXPECT_FALSE(Guard::IsTrue(false, "CanBuy.Value"));
    // The And forms carry a chain on: this check holds, yet returns false because the first one
    // failed. IsFalse below starts a new chain, which clears the failure.
    EXPECT_FALSE(Guard::AndIsTrue(true, "holds"));
    EXPECT_FALSE(Guard::AndIsFalse(true, "{0}", 42));
    EXPECT_TRUE(Guard::IsFalse(false, "holds"));
    EXPECT_FALSE(Guard::Failed());
    Guard::ForceFailure("quiet", {}, GuardPolicy::LogWarning);
    EXPECT_TRUE(Guard::Failed());
    EXPECT_THROW(Guard::IsTrue(false, "loud", "text", GuardPolicy::AlwaysThrow), GuardException);
    // quiet is absent because it was reported as a warning, while loud was reported as well as
    // thrown.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("CanBuy.Value context()\n"), HasSubstr("logging_test.cpp")),
                                          StartsWith("{0} context(42)\n"), StartsWith("loud context(text)\n")));
}

TEST_F(LoggingTest, TheGuardUsesTheLatestLoggerUntilItsScopeEnds) {
    CustomLifecycle old(_disposer);
    Guard::InitializeLogger(_logger, old);
    Guard::InitializeLogger(_savegameLogger, _disposer);
    // The logger tied to old has been replaced by now, so this end must not detach the newer one.
    old.Reset();
    Guard::ForceFailure("attached");
    _container.Dispose();
    Guard::ForceFailure("detached");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[Savegame] attached"), StartsWith("detached")));
}

}  // namespace
}  // namespace homeroom
