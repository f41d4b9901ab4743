/*
 * Checks helpers that reach outside the game: mail and store links go to a recording shell instead
 * of the device, and debug output goes to a real temporary file.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "extensions/app_store_helper.h"
#include "extensions/debug_io.h"
#include "extensions/email_utility.h"
#include "platform/base/errors.h"
#include "platform/device/device_info.h"
#include "platform/device/shell.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

struct RecordingShell final : device::IShell {
    // Copies the text, because the view may not outlive the call.
    void OpenUrl(std::string_view url) override { Opened.emplace_back(url); }
    void SetClipboardText(std::string_view) override {}
    rx::Observable<device::UnopenedLink> OnNotOpened() const override { return rx::Never<device::UnopenedLink>(); }

    std::vector<std::string> Opened;
};

TEST(EmailUtility, NothingInTheSubjectOrBodyCanChangeTheLink) {
    RecordingShell shell;

    EmailUtility::SendEmail(shell, "help@example.org", "a b+c", "ü\n&cc=x");

    // Escaping & and = keeps "&cc=x" in the body instead of starting a new field. The ü becomes
    // its two UTF-8 bytes, and the plus is escaped so that it cannot be read as a space.
    EXPECT_THAT(shell.Opened, ElementsAre("mailto:help@example.org?subject=a%20b%2Bc&body=%C3%BC%0A%26cc%3Dx"));
}

TEST(AppStoreHelper, OpensAStoreOnlyOnAPhone) {
    RecordingShell shell;
    device::DeviceInfo device;
    device::ApplicationInfo application;
    application.Identifier = "org.example.game";

    // The default platform opens nothing, so the single recorded link comes from the second call.
    AppStoreHelper::OpenPlatformStore(shell, device, application);
    device.Platform = device::RuntimePlatform::Android;
    AppStoreHelper::OpenPlatformStore(shell, device, application);

    EXPECT_THAT(shell.Opened, ElementsAre("market://details?id=org.example.game"));
}

TEST(DebugIO, ReplacesAndAppendsWhileEnabled) {
    const std::filesystem::path folder = testing::TempDir();
    // The process id keeps test runs that share the temporary folder apart.
    const std::string name = "debug_io_" + std::to_string(getpid()) + ".txt";
    DebugIO io(folder);

    io.AppendToFile("old", name);
    io.WriteFile("a", name);
    io.AppendToFile("b", name);
    EXPECT_THROW(io.WriteFile("c", name + "/below_a_file"), Exception);
    io.SetIsEnabled(false);
    // If this were written, it would replace "ab", as "a" replaced "old" above.
    io.WriteFile("d", name);

    std::string content;
    std::ifstream(folder / name) >> content;
    EXPECT_EQ(content, "ab");
    std::filesystem::remove(folder / name);
}

}  // namespace
}  // namespace homeroom
