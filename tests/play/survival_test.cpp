#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "random_play/random_player.h"
#include "random_play/starting_points.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

namespace fs = std::filesystem;
using playtest::StartingPoint;

class RandomPlay : public PlayTest, public testing::WithParamInterface<StartingPoint> {};

TEST_P(RandomPlay, BreaksNothingAndLocksNobodyOut) {
    GetParam().Start(*this);
    std::string moves;
    playtest::RandomPlayer player(*this, Options().Start.Seed, [&](auto move) { moves.append(move) += '\n'; });
    EXPECT_NO_THROW(player.Play(150)) << moves;
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(StartingPoint::All().begin(), StartingPoint::All().end()),
                         [](const auto& info) { return std::string(info.param.Name); });

/// While it lives, every write of this process is cut short, as on a disk with a few bytes left.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{.rlim_cur = 100, .rlim_max = _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _usualHandler);
    }

private:
    rlimit _usual{};
    sighandler_t _usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, nothing can be made in the folder by this thread and those it starts, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        fs::permissions(_folder, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &_header, _usual.data());
        const auto humble =
            std::array{__user_cap_data_struct{0, _usual[0].permitted, _usual[0].inheritable}, _usual[1]};
        syscall(SYS_capset, &_header, humble.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &_header, _usual.data());
        fs::permissions(_folder, fs::perms::owner_all);
    }

private:
    fs::path _folder;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _usual{};
};

class BadDisk : public PlayTest {
protected:
    void BuyGems() {
        const double before = Gems();
        for (const auto* button : {"shopButton", "iap_14/buyButton", "storeBuyButton"}) {
            TapWhenReady(button);
        }
        Until([&] { return Gems() > before; });
    }

    void OutlastEverySaver() { Wait(16); }
};

TEST_F(BadDisk, WhileFullItIsLoggedAndCostsNoSavegameAndSavingResumesAfterwards) {
    ExpectError("File too large");
    StartLevel();
    OutlastEverySaver();
    const std::array saved{ReadFile("savegame.json"), ReadFile("savegame_bkp.json")};
    {
        const FullDisk full;
        BuyGems();
        OutlastEverySaver();
    }
    EXPECT_TRUE(Errors().HasLogged("savegame.json"));
    EXPECT_THAT(saved, testing::ElementsAre(ReadFile("savegame.json"), ReadFile("savegame_bkp.json")));

    const double gems = Gems();
    OutlastEverySaver();
    Kill();
    RestartLevel();
    Wait(1);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(BadDisk, AReadOnlyFolderIsLoggedAndItsSavegameIsPlayed) {
    ExpectError("Permission denied");
    const std::string saved = PreparedSavegame().TutorialsDone().Rich().ToJson();
    WriteFile("savegame.json", saved);
    const ReadOnlyFolder readOnly(DataFolder());
    // Where no lock file can be made, the player is told that other machines are not kept out.
    ExpectError("is not locked");
    StartNewGame();
    TapWhenReady("unguardedPlayOnButton");
    EXPECT_GT(Gems(), 1000);
    BuyGems();
    OutlastEverySaver();
    Quit();
    EXPECT_TRUE(Errors().HasLogged("savegame.json"));
    EXPECT_EQ(ReadFile("savegame.json"), saved);
}

// Nothing could be saved, not even the consent: the player is told which folder, and why, and may quit or play on.
TEST_F(BadDisk, WhereNoFolderCanBeMadeThePlayerIsToldWhyAndCanQuit) {
    ExpectError("Permission denied");
    ExpectError("preferences");
    const ReadOnlyFolder readOnly(DataFolder());
    Options().DataFolder += "/homeroom";
    Start();
    Until("quitButton");
    EXPECT_TRUE(Sees("does not let the game make or open a folder there"));
    EXPECT_TRUE(CanTap("playOnButton"));
    Tap("quitButton");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(Errors().HasLogged(DataFolder().string() + " cannot be made or opened"));
}

}  // namespace
}  // namespace homeroom
