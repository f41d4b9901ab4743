#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files/data_folder.h"
#include "support/helper_process.h"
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

    void Write(const std::string& bytes) {
        Disk.Write("savegame.json.new", bytes);
        ReplaceGuarded(Disk, Known, "savegame.json.new", "savegame.json");
        Known.Note(Disk, "savegame.json", KnownFiles::HashOf(bytes));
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

/// The folder's files, by name, as they are on the disk.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
}

// Whatever comes into a guarded file's place up to the very moment that the game's write replaces it is kept: the
// write exchanges the two rather than judge the file a moment before.
TEST(DataFolder, KeepsEveryArrivalUpToTheMomentThatAWriteReplacesAGuardedFile) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path path = fs::path(mkdtemp(root.data())) / "data";
    const std::string saved = "ours, saved again";
    std::vector<std::string> arrivals;
    bool isArmed = false;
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

// A kill between the exchange and the keeping leaves what came out at a temporary name of that run; the game before
// runs had names of their own left it at "<name>.tmp". Neither is ever removed unread by a later run.
TEST(DataFolder, KeepsAsideWhatAnEarlierRunLeftAtATemporaryName) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path path = fs::path(mkdtemp(root.data())) / "data";
    fs::create_directory(path);
    std::ofstream(path / "savegame.json") << Ours;
    std::ofstream(path / "savegame.json.tmp") << "theirs, before a kill";
    std::ofstream(path / "savegame.json.4d2-0badcafe.tmp") << "theirs, before another kill";
    // The game's own, cut before its rename: nothing that is not in its file already.
    std::ofstream(path / "preferences.json.4d2-0badcafe.tmp") << "";
    std::ofstream(path / "savegame_bkp.json.4d2-0badcafe.tmp") << Ours;
    std::ofstream(path / "savegame_bkp.json") << Ours;
    {
        DataFolder folder(path);
        folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
        folder.Files().Write("savegame.json", "ours, saved again");
        folder.Files().Write("savegame.json", "ours, saved later");
    }
    std::vector<std::string> kept;
    for (const auto& [name, bytes] : FilesIn(path)) {
        EXPECT_FALSE(TemporaryNameFor(name)) << name;
        if (name.find("_kept_") != std::string::npos) kept.push_back(bytes);
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAre("theirs, before a kill", "theirs, before another kill"));
    fs::remove_all(path.parent_path());
}

// Two runs on one folder, as on two machines sharing a home: each writes its own temporary file, and so every rename
// puts a whole file in place.
TEST(WriteAtomically, TwoRunsWritingOneFileNeverRenameEachOthersTemporaryFile) {
    // The other run is this test again in a process of its own, which writes into this one's folder.
    const std::optional<std::string> helping = HelpersArgument();
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::string folder = helping ? *helping : mkdtemp(root.data());
    const std::string mine(256 << 10, 'm');
    const std::string theirs(256 << 10, 't');
    constexpr int Writes = 100;
    const auto write = [&](const std::string& bytes) {
        DiskFileSystem disk(folder);
        int failures = 0;
        for (int write = 0; write < Writes; ++write) {
            try {
                WriteAtomically(disk, "savegame.json", bytes);
                const std::optional<std::string> found = disk.Read("savegame.json");
                if (found != mine && found != theirs) ++failures;
            } catch (const FileException&) {
                ++failures;
            }
        }
        return failures;
    };
    if (helping) {
        HelperSays('w');
        _exit(write(theirs) == 0 ? 0 : 1);
    }
    HelperProcess other(folder);
    // Both begin together.
    ASSERT_EQ(other.Hear(), 'w');
    EXPECT_EQ(write(mine), 0);
    EXPECT_EQ(other.Wait(std::chrono::seconds(60)), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace homeroom::files
