/*
 * Takes the game from its first start, past the consent, into a level, and then through reloads
 * and restarts. The tests act by taps and judge by the words on the screen, by the journal, where
 * an opened page leaves an entry, and by the scene service, which is still null while the consent
 * waits. Those about the documents sweep the consent's text with a grid of taps, so they need no
 * knowledge of where a link lies. Errors that a test provokes are announced with ExpectError
 * before the start.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "app/savegame/savegame.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/scenes/scene_management_service.h"
#include "platform/base/assets.h"
#include "platform/device/stand_in_control.h"
#include "support/play_test.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

// Declared outside the unnamed namespace, as inside it the name would mean another type. OpenPanel
// takes it as a template argument without its definition here.
class SettingsPanelView;

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Startup : public PlayTest {
protected:
    // Ends just before the path, so that ShownAfter(Told) gives the path alone.
    static constexpr std::string_view Told = "Nothing on this computer could open the link. You can find it here: ";

    /// Taps all over the consent's text until it says where to find a link.
    void TapLinksUntilTold() {
        // Both loops test for the words, so the first tap that brings them up ends the sweep. If
        // none does, it ends at the bottom of the text without failing, and the caller's checks
        // must notice.
        const Rect text = FindTarget("links")->Bounds;
        for (float y = text.Y + 4; !Sees(Told) && y < text.Y + text.Height; y += 10) {
            for (float x = text.X + 4; !Sees(Told) && x < text.X + text.Width; x += 16) {
                Tap(Vector2(x, y));
                RunFrames(2);
            }
        }
    }

    /// Expects the consent to name a whole copy of the privacy policy, made outside the folder.
    void ExpectACopyOutside(const std::filesystem::path& folder) {
        const std::string copy = ShownAfter(Told);
        EXPECT_THAT(copy, EndsWith("/privacy.html"));
        EXPECT_FALSE(copy.starts_with(folder.string())) << copy;
        std::ifstream file(copy, std::ios::binary);
        // Compared byte for byte, so a copy cut short fails too.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), assets::Read("documents/privacy.html"));
    }
};

TEST_F(Startup, NothingExistsBeforeConsentAndItIsAskedOnlyOnce) {
    Start();
    Until("acceptButton");
    Wait(1);
    EXPECT_EQ(TryGet<ISceneManagementService>(), nullptr);

    Tap("acceptButton");
    UntilLevel();
    // The first tutorial holds every other save back.
    Get<ISavegameScheduler>().SaveAll();
    const auto id = Get<ISavegame>().Id();

    // The same id after the restart shows that the savegame was read back, not made anew.
    RestartLevel();
    EXPECT_EQ(Get<ISavegame>().Id(), id);
}

TEST_F(Startup, OnlyTheTwoLinksOfTheConsentTextOpenAPage) {
    Start();
    Until("acceptButton");
    const Rect text = FindTarget("links")->Bounds;
    std::set<std::string> opened;
    int missed = 0;
    for (float y = text.Y + 4; y < text.Y + text.Height; y += 10) {
        for (float x = text.X + 4; x < text.X + text.Width; x += 16) {
            // Only entries added by this tap are looked at; a tap that adds none counts as missed.
            const auto before = std::ssize(Journal());
            Tap(Vector2(x, y));
            if (std::ssize(Journal()) == before) ++missed;
            opened.insert(Journal().begin() + before, Journal().end());
        }
    }
    // The set keeps one entry for a page however many taps opened it, in sorted order, so a third
    // page would fail here.
    EXPECT_THAT(opened, ElementsAre(HasSubstr("privacy"), HasSubstr("terms")));
    EXPECT_GT(missed, 0);
    EXPECT_TRUE(CanTap("acceptButton"));
    EXPECT_EQ(TryGet<ISceneManagementService>(), nullptr);
}

TEST_F(Startup, TheConsentPanelSaysWhereToFindADocumentThatNothingCouldOpen) {
    Start();
    SetFailing(device::Service::Shell, true);
    Until("acceptButton");
    TapLinksUntilTold();
    ExpectACopyOutside(DataFolder());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "documents"));
    EXPECT_TRUE(CanTap("acceptButton"));

    Tap("acceptButton");
    UntilLevel();
    EXPECT_FALSE(Sees(Told));
}

// The documents need nothing of the data folder, so that they can be read before they are agreed to.
TEST_F(Startup, AfterPlayingOnUnsavedTheConsentSaysWhereToFindADocumentThatNothingCouldOpen) {
    // Taken before the option changes, so that it still names the folder around the file.
    const std::filesystem::path root = DataFolder();
    std::ofstream(root / "file") << "in the way";
    Options().DataFolder = root / "file";
    ExpectError("cannot be made or opened");
    ExpectError("Could not create");
    Start();
    TapWhenReady("playOnButton");
    Until("acceptButton");
    SetFailing(device::Service::Shell, true);
    TapLinksUntilTold();
    ExpectACopyOutside(root);
    // The one entry is the file in the way; a copy made beside it would make two.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(root)), 1);

    Tap("acceptButton");
    UntilLevel();
    EXPECT_FALSE(Sees(Told));
}

TEST_F(Startup, TheLevelAndTheSavegameReloadWithAPanelOpen) {
    StartLevel();
    for (const auto reload : {&ISceneManagementService::ReloadGameScene, &ISceneManagementService::ReloadSavegame}) {
        for (int round = 0; round < 3; ++round) {
            Get<IOpenPanelService>().OpenPanel<SettingsPanelView>();
            // The rounds wait 0, 0.1 and 0.2 seconds, so the reload meets the panel at different
            // moments after it was opened.
            Wait(0.1 * round);
            (Get<ISceneManagementService>().*reload)();
            UntilLevel();
            EXPECT_FALSE(Sees("Music"));
        }
    }
}

// The loading screen comes a frame late, so the taps of that frame can still ask for another reload.
TEST_F(Startup, AReloadAskedForWhileOneIsUnderWayIsDropped) {
    StartLevel();
    const std::pair<void (ISceneManagementService::*)(), void (ISceneManagementService::*)()> orders[] = {
        {&ISceneManagementService::ReloadSavegame, &ISceneManagementService::ReloadGameScene},
        {&ISceneManagementService::ReloadGameScene, &ISceneManagementService::ReloadSavegame},
        {&ISceneManagementService::ReloadSavegame, &ISceneManagementService::ReloadSavegame},
    };
    for (const auto& [first, second] : orders) {
        auto& scenes = Get<ISceneManagementService>();
        (scenes.*first)();
        (scenes.*second)();
        // The second order comes twice: at once after the first, and again 0.2 seconds into the
        // reload.
        Wait(0.2);
        (scenes.*second)();
        UntilLevel();
        Get<IOpenPanelService>().OpenPanel<SettingsPanelView>();
        Until("languagesButton");
    }
}

TEST_F(Startup, ASavegameFromANewerGameStopsAtTheErrorPanelUntouched) {
    const std::string newer = R"({"Id": "a", "Version": 18, "Data": {}})";
    WriteFile("savegame.json", newer);
    ExpectError("Savegame");
    Start();
    Until("acceptButton");
    Tap("acceptButton");
    Until("writeButton");
    EXPECT_TRUE(Sees("Please update the game"));

    Tap("writeButton");
    EXPECT_THAT(Journal(), Contains(HasSubstr("SavegameVersionTooHigh")));
    // Longer than the 16 seconds that survival_test.cpp waits to outlast the savers, so neither
    // they nor the quitting may touch the file.
    Wait(20);
    Quit();
    EXPECT_EQ(ReadFile("savegame.json"), newer);
}

}  // namespace
}  // namespace homeroom
