#include "platform/files/guarded_replace.h"

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace homeroom::files
