#include "platform/device/stand_in_control.h"
#include "support/play_test.h"
#include "ui/audio/audio_service.h"

namespace homeroom {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Settings : public PlayTest {
protected:
    void Open() {
        TapWhenReady("settingsButton");
        Until("languagesButton");
    }
};

TEST_F(Settings, LanguageAndSoundAreKept) {
    StartLevel();
    Open();
    Tap("soundToggle");
    Tap("languagesButton");
    TapWhenReady("languageButton");
    UntilLevel();

    RestartLevel();
    Open();
    EXPECT_TRUE(Sees("Einstellungen"));
    EXPECT_TRUE(Sees("Aus"));
    EXPECT_FALSE(Get<IAudioService>().SoundEnabled());
    EXPECT_TRUE(Get<IAudioService>().MusicEnabled());
}

TEST_F(Settings, LinksOpenOutsideTheGame) {
    StartLevel();
    Open();
    for (const auto& [button, opened] :
         {std::pair{"privacyPolicyButton", "privacy.html"},
          {"termsButton", "terms.html"},
          {"imprintButton", "imprint.html"},
          {"writeUsButton", "mailto:support@example.org?subject=Feedback&body=What%20do"},
          {"rateUsButton", "https://example.org/homeroom"}}) {
        Tap(button);
        EXPECT_THAT(Journal(), Contains(HasSubstr(opened)));
    }
}

TEST_F(Settings, APlayerIsToldWhereToFindALinkThatNothingCouldOpen) {
    // A folder named like a tag is shown as it is named.
    Options().DataFolder += "/<u>x &amp; & <br>";
    StartLevel();
    SetFailing(device::Service::Shell, true);
    Open();
    const std::string privacy = (DataFolder() / "documents" / "privacy.html").string();
    for (const auto& [button, told] :
         {std::pair{"privacyPolicyButton", "could open the link. You can find it here: " + privacy},
          {"writeUsButton", "could write the mail. You can write to support@example.org yourself."},
          {"rateUsButton", "could open the link. You can find it here: https://example.org/homeroom"}}) {
        Tap(button);
        Until([&] { return Sees(told); }, 1);
    }
    EXPECT_TRUE(std::filesystem::exists(privacy));
}

}  // namespace
}  // namespace homeroom
