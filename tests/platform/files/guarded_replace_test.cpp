#include "platform/files/guarded_replace.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files/data_folder.h"
#include "support/folder_files.h"
#include "support/memory_file_system.h"

namespace homeroom::files {
namespace {

using testing::Contains;
using testing::Pair;

constexpr std::string_view Ours = "ours";
constexpr std::string_view Theirs = "theirs";

/// A guarded savegame that the game wrote, and a new one written beside it, ready to take its place.
struct Replacing {
    MemoryFileSystem Disk;
    KnownFiles Known;

    explicit Replacing(bool canExchange) {
        Disk.CanExchange = canExchange;
        Write(std::string(Ours));
    }

    /// Answers the kept name of what could not be read, as the player is told of it.
    std::optional<std::string> Write(const std::string& bytes) {
        Disk.Write("savegame.json.new", bytes);
        std::optional<std::string> unreadable = ReplaceGuarded(Disk, Known, "savegame.json.new", "savegame.json");
        Known.Note(Disk, "savegame.json", KnownFiles::HashOf(bytes));
        return unreadable;
    }

    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const auto& [name, bytes] : Disk.Files) {
            if (IsKeptNameOf("savegame.json", name)) kept.push_back(bytes);
        }
        return kept;
    }

    bool HoldsAnywhere(std::string_view bytes) const {
        return std::ranges::any_of(Disk.Files, [&](const auto& file) { return file.second == bytes; });
    }
};

// What the exchange brings out lies only at the new file's name until it is kept: nothing that stops its keeping may
// leave it where the next write of that name would put its own file.
TEST(ReplaceGuarded, KeepsWhatTheExchangeBringsOutWhateverStopsItsKeeping) {
    const struct {
        std::string_view Case;
        std::function<void(Replacing& replacing)> Fault;
    } cases[] = {
        {"a full disk that fails every write of a kept copy",
         [](Replacing& replacing) {
             replacing.Disk.IsFullFor = [](const std::string& name) {
                 return name.find("_kept_") != std::string::npos;
             };
         }},
        {"cut at the step right after the exchange",
         [](Replacing& replacing) {
             replacing.Disk.BeforeOperation = [&disk = replacing.Disk, isCut = false](const std::string&) mutable {
                 if (disk.Exchanges == 1 && !std::exchange(isCut, true)) throw FileException("Killed");
             };
         }},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        Replacing replacing(true);
        replacing.Disk.Files["savegame.json"] = Theirs;
        replacing.Disk.Touch("savegame.json");
        fault(replacing);
        try {
            replacing.Write("ours, saved again");
        } catch (const FileException&) {
        }
        EXPECT_TRUE(replacing.HoldsAnywhere(Theirs));
        replacing.Disk.IsFullFor = {};
        replacing.Disk.BeforeOperation = {};
        replacing.Write("ours, saved later");
        EXPECT_EQ(replacing.Disk.Files["savegame.json"], "ours, saved later");
        EXPECT_THAT(replacing.Disk.Files, Contains(Pair(KeptName("savegame.json", 1), Theirs)));
    }
}

// A network file system has no exchange, and its client may answer a stamp from its cache: the file about to be
// replaced is judged by its bytes alone there.
TEST(ReplaceGuarded, JudgesTheFileAboutToBeReplacedByItsBytesWhateverItsStampSays) {
    const struct {
        std::string_view Case;
        bool CanExchange;
        std::string Arrival;
        bool IsKept;
    } cases[] = {
        {"another school of the same size, without an exchange", false, "ourz", true},
        {"the game's own bytes put back, without an exchange", false, "ours", false},
        {"the game's own bytes put back, exchanged", true, "ours", false},
    };
    for (const auto& [name, canExchange, arrival, isKept] : cases) {
        SCOPED_TRACE(name);
        Replacing replacing(canExchange);
        // In place, and so with the stamp of the file before it.
        replacing.Disk.Files["savegame.json"] = arrival;
        replacing.Write("ours, saved again");
        EXPECT_EQ(replacing.Disk.Files["savegame.json"], "ours, saved again");
        EXPECT_EQ(replacing.Disk.Files.contains(KeptName("savegame.json", 1)), isKept);
        if (isKept) {
            EXPECT_EQ(replacing.Disk.Files[KeptName("savegame.json", 1)], arrival);
        }
        EXPECT_EQ(replacing.Disk.Files.size(), isKept ? 2 : 1);
    }
}

// Without an exchange (a network file system, exFAT, FAT), a name whose reads fail, as where a sync client or a
// scanner holds it, has the game's own file told by the stamp that the read takes through the descriptor that it
// opened; where not even that opens, one copy is kept, and told, for the whole spell.
TEST(ReplaceGuarded, KeepsOneCopyForEachSpellOfAnUnreadableNameWithoutTheExchange) {
    const auto isSavegame = [](const std::string& name) { return name == "savegame.json"; };
    const struct {
        std::string_view Case;
        std::function<void(MemoryFileSystem& disk)> Fault;
        bool IsStrangerIn;
        std::vector<std::string> Kept;
    } cases[] = {
        {"the game's own, whose reads fail once it is open",
         [&](MemoryFileSystem& disk) { disk.ReadFails = isSavegame; },
         false,
         {}},
        {"the game's own, which cannot even be opened",
         [&](MemoryFileSystem& disk) { disk.OpenFails = isSavegame; },
         false,
         {"school, day 1"}},
        {"a stranger in its place, whose reads fail",
         [&](MemoryFileSystem& disk) { disk.ReadFails = isSavegame; },
         true,
         {std::string(Theirs)}},
        {"a stranger in its place, which cannot be opened",
         [&](MemoryFileSystem& disk) { disk.OpenFails = isSavegame; },
         true,
         {std::string(Theirs)}},
    };
    for (const auto& [name, fault, isStrangerIn, kept] : cases) {
        SCOPED_TRACE(name);
        Replacing replacing(false);
        replacing.Write("school, day 1");
        if (isStrangerIn) WriteAtomically(replacing.Disk, "savegame.json", std::string(Theirs));
        fault(replacing.Disk);
        int told = 0;
        for (int day = 2; day <= 6; ++day) {
            if (replacing.Write(fmt::format("school, day {}", day))) ++told;
            EXPECT_EQ(replacing.Disk.Files["savegame.json"], fmt::format("school, day {}", day));
        }
        EXPECT_EQ(replacing.Kept(), kept);
        EXPECT_EQ(told, kept.size());
    }
}

// Each arrival is kept under the next free number, whatever came to the kept names meanwhile, and finding it costs a
// look or two however many copies the folder holds already.
TEST(ReplaceGuarded, KeepsEachArrivalUnderTheNextFreeNumberInAFewCalls) {
    for (const bool canExchange : {false, true}) {
        SCOPED_TRACE(canExchange ? "exchanged" : "without an exchange");
        Replacing replacing(canExchange);
        // The player's own, kept by hand.
        replacing.Disk.Files[KeptName("savegame.json", 2)] = "mine";
        int calls = 0;
        replacing.Disk.BeforeOperation = [&](const std::string&) { ++calls; };
        std::vector<int> callsOfEach;
        for (int arrival = 1; arrival <= 12; ++arrival) {
            if (arrival == 6) replacing.Disk.Files[KeptName("savegame.json", 7)] = "mine, kept meanwhile";
            WriteAtomically(replacing.Disk, "savegame.json", fmt::format("{} {}", Theirs, arrival));
            calls = 0;
            replacing.Write("ours, saved again");
            callsOfEach.push_back(calls);
        }
        EXPECT_EQ(replacing.Disk.Files[KeptName("savegame.json", 2)], "mine");
        EXPECT_EQ(replacing.Disk.Files[KeptName("savegame.json", 7)], "mine, kept meanwhile");
        for (int arrival = 1; arrival <= 12; ++arrival)
            EXPECT_TRUE(replacing.HoldsAnywhere(fmt::format("{} {}", Theirs, arrival))) << arrival;
        EXPECT_EQ(replacing.Kept().size(), 14U);
        EXPECT_EQ(callsOfEach.back(), callsOfEach[2]);
    }
}

// On a file system that folds case (exFAT, FAT), a stranger renamed in as "Savegame.JSON" takes the place of the
// game's file, while a FUSE client may still serve the game's own bytes under the name that the game uses: the
// folder's listing shows the name as the stranger wrote it, and that is an arrival, kept unread. Where case tells names
// apart, such a file is another one, and left alone.
TEST(ReplaceGuarded, TakesAGuardedNameListedInAnotherCaseForAnArrivalWhereNamesFoldCase) {
    for (const bool foldsCase : {true, false}) {
        SCOPED_TRACE(foldsCase ? "folding case" : "telling case apart");
        Replacing replacing(false);
        replacing.Disk.FoldsCase = foldsCase;
        if (foldsCase) {
            replacing.Disk.ListedAs["savegame.json"] = "Savegame.JSON";
        } else {
            replacing.Disk.Files["Savegame.JSON"] = Theirs;
        }
        replacing.Disk.Reads.clear();
        replacing.Write("ours, saved again");
        EXPECT_EQ(replacing.Disk.Files["savegame.json"], "ours, saved again");
        EXPECT_EQ(replacing.Kept().size(), foldsCase ? 1U : 0U);
        if (foldsCase) {
            EXPECT_EQ(replacing.Disk.Reads["savegame.json"], 0);
        } else {
            EXPECT_EQ(replacing.Disk.Files["Savegame.JSON"], Theirs);
        }
    }
}

// Whatever comes into a guarded file's place up to the very moment that the game's write replaces it is kept: the
// write exchanges the two rather than judge the file a moment before.
TEST(DataFolder, KeepsEveryArrivalUpToTheMomentThatAWriteReplacesAGuardedFile) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path path = fs::path(mkdtemp(root.data())) / "data";
    const std::string saved = "ours, saved again";
    std::vector<std::string> arrivals;
    // Set by this thread and read by the writer's.
    std::atomic<bool> isArmed = false;
    // Before each call into the folder while the new file waits beside the old, a school arrives in its place, unless
    // one stands there already.
    const auto arrive = [&] {
        if (!isArmed) return;
        const std::map<std::string, std::string> files = FilesIn(path);
        const bool isWaiting = std::ranges::any_of(files, [&](const auto& file) {
            return file.first.starts_with("savegame.json.") && file.first.ends_with(".tmp") && file.second == saved;
        });
        const auto current = files.find("savegame.json");
        if (!isWaiting || (current != files.end() && current->second.starts_with(Theirs))) return;
        arrivals.push_back(fmt::format("{} {}", Theirs, arrivals.size() + 1));
        std::ofstream(path / "arriving") << arrivals.back();
        fs::rename(path / "arriving", path / "savegame.json");
    };
    {
        DataFolder folder(path, FolderSilenceLimit, arrive);
        folder.GuardFiles({"savegame.json"});
        folder.Files().Write("savegame.json", std::string(Ours));
        isArmed = true;
        folder.Files().Write("savegame.json", saved);
        isArmed = false;
        EXPECT_EQ(folder.Files().Read("savegame.json"), saved);
    }
    ASSERT_FALSE(arrivals.empty());
    std::vector<std::string> held;
    for (const auto& [name, bytes] : FilesIn(path))
        held.push_back(bytes);
    for (const std::string& arrival : arrivals)
        EXPECT_THAT(held, Contains(arrival));
    fs::remove_all(path.parent_path());
}

// A folder that fails every call for a moment, just after the exchange, lets the game neither move what came out to its
// kept name nor put it back: it waits at the new file's name, and the next write moves it first, never writing over it.
// A write whose keeping fails again, while its own call goes through, fails rather than make that name anew.
TEST(DataFolder, KeepsWhatTheExchangeBroughtOutWhenNeitherItsKeepingNorItsReturnCouldBeMade) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path path = fs::path(mkdtemp(root.data())) / "data";
    std::atomic<bool> isArmed = false;
    std::atomic<bool> isFailing = false;
    // The calls that go through meanwhile, before the others fail.
    std::atomic<int> passes = 0;
    // From the moment that the stranger lies at a temporary name, until the test says so.
    const auto failAfterTheExchange = [&] {
        if (isArmed && !isFailing) {
            for (const auto& [name, bytes] : FilesIn(path)) {
                if (TemporaryNameFor(name) && bytes == Theirs) isFailing = true;
            }
        }
        if (isFailing && passes > 0) {
            --passes;
            return;
        }
        if (isFailing) throw FileException("The folder failed.");
    };
    const auto waitsAtATemporaryName = [&] {
        return std::ranges::any_of(
            FilesIn(path), [](const auto& file) { return TemporaryNameFor(file.first) && file.second == Theirs; });
    };
    {
        DataFolder folder(path, FolderSilenceLimit, failAfterTheExchange);
        folder.GuardFiles({"savegame.json"});
        folder.Files().Write("savegame.json", std::string(Ours));
        std::ofstream(path / "arriving") << Theirs;
        fs::rename(path / "arriving", path / "savegame.json");
        isArmed = true;
        EXPECT_THROW(folder.Files().Write("savegame.json", "ours, saved again"), FileException);
        ASSERT_TRUE(isFailing);
        isArmed = false;
        EXPECT_TRUE(waitsAtATemporaryName());
        // The next write's own call goes through, and its keeping fails.
        passes = 1;
        EXPECT_THROW(folder.Files().Write("savegame.json", "ours, saved later"), FileException);
        EXPECT_TRUE(waitsAtATemporaryName());
        isFailing = false;
        folder.Files().Write("savegame.json", "ours, saved later");
        folder.Files().Write("savegame.json", "ours, saved last");
    }
    std::map<std::string, std::string> savegames = FilesIn(path);
    std::erase_if(savegames, [](const auto& file) { return !file.first.starts_with("savegame"); });
    EXPECT_EQ(savegames, (std::map<std::string, std::string>{{"savegame.json", "ours, saved last"},
                                                             {KeptName("savegame.json", 1), std::string(Theirs)}}));
    fs::remove_all(path.parent_path());
}

}  // namespace
}  // namespace homeroom::files
