#include "platform/device/shell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/host/internal/qt_application.h"
#include "platform/rx/disposable.h"

namespace homeroom::device {
namespace {

using namespace testing;

/// A desktop's opener that notes what it was given, and ends as it is told.
class ShellTest : public Test {
protected:
    ShellTest() {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    ~ShellTest() override {
        _subscriptions.Dispose();
        std::filesystem::remove_all(_folder);
    }

    std::string Opener(int exitCode) {
        const auto path = _folder / "opener";
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (_folder / "given").string()
                            << "\"\nexit " << exitCode << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }

    std::vector<std::string> Given() {
        std::ifstream file(_folder / "given");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    /// The opener reports through the event loop.
    void Settle() {
        QElapsedTimer timer;
        timer.start();
        while (!timer.hasExpired(_lines.empty() ? 1500 : 100)) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    const bool _qt = (host::EnsureQtApplication(), true);
    // Each test its own, for they may run side by side.
    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() /
        ("homeroom-shell-test-" + std::to_string(getpid()) + UnitTest::GetInstance()->current_test_info()->name());
    /// What the shell reported as not opened, as "mail WHERE" or "link WHERE".
    std::vector<std::string> Reports(DesktopShell& shell) {
        shell.OnNotOpened()
            .Subscribe([this](const UnopenedLink& link) {
                _reports.push_back((link.IsMail ? "mail " : "link ") + link.Where);
            })
            .AddTo(_subscriptions);
        Settle();
        return _reports;
    }

    std::vector<std::string> _lines;
    std::vector<std::string> _reports;
    rx::CompositeDisposable _subscriptions;
    error_log::Listener _listener{[this](std::string_view line) { _lines.emplace_back(line); }};
};

TEST_F(ShellTest, HandsTheLinkToTheOpenerAsOneArgument) {
    DesktopShell shell(_folder / "data", Opener(0));
    shell.OpenUrl("https://example.org/a b;true");
    EXPECT_THAT(Reports(shell), IsEmpty());
    EXPECT_THAT(_lines, IsEmpty());
    EXPECT_THAT(Given(), ElementsAre("1", "https://example.org/a%20b;true"));
}

TEST_F(ShellTest, SaysSoWhenNothingCanOpenADocument) {
    DesktopShell shell(_folder / "data", Opener(3));
    shell.OpenUrl("asset:documents/privacy.html");
    const std::string copy = (_folder / "data" / "documents" / "privacy.html").string();
    EXPECT_THAT(Reports(shell), ElementsAre("link " + copy));
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_THAT(Given(), ElementsAre("1", "file://" + copy));
    EXPECT_THAT(_lines, ElementsAre("Nothing could open " + copy + ": " + (_folder / "opener").string() +
                                    " ended with exit status 3."));
}

TEST_F(ShellTest, SaysSoWhenThereIsNoOpener) {
    DesktopShell shell(_folder / "data", (_folder / "missing").string());
    shell.OpenUrl("mailto:help@example.org?subject=Hi&body=x");
    shell.OpenUrl("https://example.org/homeroom");
    // The two fail in either order.
    EXPECT_THAT(Reports(shell), UnorderedElementsAre("mail help@example.org", "link https://example.org/homeroom"));
    EXPECT_THAT(_lines, UnorderedElementsAre("No program is set up to open mailto links.",
                                             "No program is set up to open https links."));
}

}  // namespace
}  // namespace homeroom::device
