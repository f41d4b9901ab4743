/*
 * Checks the confirmation panel and the text banner by calling their services in a running level
 * and reading the screen. Both tests send a second request after a first and expect the later one
 * to take over completely.
 */
#include "support/play_test.h"
#include "ui/banner/text_banner_service.h"
#include "ui/confirmation/confirmation_service.h"

namespace homeroom {
namespace {

using Dialogs = PlayTest;

TEST_F(Dialogs, OnlyTheLatestRequestsActionRunsAndOnlyOnConfirmation) {
    StartLevel();
    std::string ran;
    // A confirmed request appends its letter and a tap on a disabled confirmation appends a dash,
    // so the string records what ran and in which order.
    const auto ask = [&](char name, bool enabled) {
        Get<IConfirmationService>().ShowConfirmationPanel({.DescriptionText = std::string("Really ") + name,
                                                           .ConfirmationText = "Yes",
                                                           .ConfirmationAction = [&ran, name] { ran += name; },
                                                           .ConfirmationActionDisabled = [&ran] { ran += '-'; },
                                                           .HeaderText = enabled ? "" : "Not yet",
                                                           .ConfirmationEnabled = enabled});
        Wait(0.5);
    };
    ask('a', true);
    Tap("closeButton");
    ask('b', false);
    Tap("confirmButton");
    EXPECT_TRUE(Sees("Not yet"));
    ask('c', true);
    EXPECT_TRUE(Sees("Really c"));
    EXPECT_TRUE(Sees("Just checking"));
    Tap("confirmButton");
    // Closing a leaves no trace, the tap on the disabled b adds the dash, and confirming c adds
    // its letter.
    EXPECT_EQ(ran, "-c");
    EXPECT_THAT(Report().Panels, testing::IsEmpty());
}

TEST_F(Dialogs, ANewBannerReplacesTheOldOneAndStaysItsFullTime) {
    StartLevel();
    Get<ITextBannerService>().ShowBanner("First news");
    Wait(1);
    Get<ITextBannerService>().ShowBanner("Second news");
    // Four seconds after the first banner and three after the second: the first one's time must
    // not end the second.
    Wait(3);
    EXPECT_TRUE(Sees("Second news"));
    Wait(0.3);
    EXPECT_FALSE(Sees("news"));

    // One too long to be read in that time, as one that names a folder, stays until it can have been.
    const std::string longer =
        "Longer news, of several files that the game keeps aside in a folder: /home/player/.local/share/homeroom";
    Get<ITextBannerService>().ShowBanner(longer);
    // Reckons with twenty characters a second, so a text of 100 characters would stay for 5
    // seconds.
    Wait(longer.size() / 20.0);
    EXPECT_TRUE(Sees("Longer news"));
    Wait(0.3);
    EXPECT_FALSE(Sees("news"));
}

}  // namespace
}  // namespace homeroom
