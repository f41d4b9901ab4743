/*
 * Works through the settings panel: language and sound have to survive a restart, and each link
 * has to reach the device. When the device cannot open anything, the player has to be told where
 * to find the document or address instead. For that case the tests redirect the runtime folder and
 * plant a symbolic link, to see that documents are written there and nowhere else.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/savegame/savegame_format.h"
#include "platform/device/stand_in_control.h"
#include "playtest/temporary_folder.h"
#include "support/play_test.h"
#include "ui/audio/audio_service.h"

namespace homeroom {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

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
    // Choosing a language loads the level anew, so the test waits for it before restarting.
    TapWhenReady("languageButton");
    UntilLevel();

    RestartLevel();
    Open();
    EXPECT_TRUE(Sees("Einstellungen"));
    // The sound toggle's word for off, in the language just chosen.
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
        // The journal is searched as a whole, so entries from earlier buttons do not matter.
        EXPECT_THAT(Journal(), Contains(HasSubstr(opened)));
    }
}

/// Sets an environment variable for as long as it lives.
class Environment {
public:
    // Keeps the pointer to the name, not a copy, so the name has to outlive the object, as a
    // literal does.
    Environment(const char* name, const std::string& value) : _name(name) {
        // Copied before setenv, which may invalidate what getenv returned. No value means that the
        // variable was not set, so the destructor removes it instead of leaving it empty.
        if (const char* before = std::getenv(name)) _before = before;
        setenv(name, value.c_str(), 1);
    }
    ~Environment() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};

TEST_F(Settings, APlayerIsToldWhereToFindALinkThatNothingCouldOpen) {
    // A folder named like a tag is shown as it is named.
    const playtest::TemporaryFolder places;
    const std::filesystem::path place = places.Path() / "<u>x &amp; & <br>";
    std::filesystem::create_directory(place);
    // Set before the level starts, and declared after the temporary folder, so that the variable
    // is restored before the folder goes.
    const Environment runtime("XDG_RUNTIME_DIR", place.string());
    StartLevel();
    // Documents are never copied into the data folder, nor through a link.
    const std::filesystem::path planted = DataFolder() / "documents" / "privacy.html";
    std::filesystem::create_directory(planted.parent_path());
    // The target is relative to the documents folder, so it leads to the savegame in the data
    // folder. Writing the document through the link would overwrite the savegame, which the checks
    // below would notice.
    std::filesystem::create_symlink("../savegame.json", planted);
    SetFailing(device::Service::Shell, true);
    Open();
    const std::string link = "could open the link. You can find it here: ";
    for (const auto& [button, told] :
         {std::pair{"privacyPolicyButton", link + place.string() + "/homeroom-"},
          {"writeUsButton", "could write the mail. You can write to support@example.org yourself."},
          {"rateUsButton", link + "https://example.org/homeroom"}}) {
        Tap(button);
        Until([&] { return Sees(told); }, 1);
        // Compared as a string_view, because comparing two character pointers would compare
        // addresses.
        if (button == std::string_view("privacyPolicyButton")) {
            // The folder's name goes on after "homeroom-" with a part not known here, so the end
            // of the path is checked and then the file itself.
            EXPECT_THAT(ShownAfter(link), EndsWith("/privacy.html"));
            EXPECT_TRUE(std::filesystem::exists(ShownAfter(link)));
            // Whole, and the game's own: saved since, or as it was.
            EXPECT_NO_THROW(SavegameFormat::FromStorable(ReadFile("savegame.json")));
            EXPECT_THAT(ReadFile("savegame.json"), Not(HasSubstr("Privacy Policy")));
        }
    }
    // Does not follow the link, so it fails if the link was replaced by a file.
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
}

}  // namespace
}  // namespace homeroom
