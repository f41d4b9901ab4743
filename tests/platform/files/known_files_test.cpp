#include "platform/files/known_files.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "support/memory_file_system.h"

namespace homeroom::files {
namespace {

std::optional<std::string> BytesIfChanged(KnownFiles& known, IFileSystem& disk, const std::string& name) {
    const std::optional<FoundFile> found = known.ReadIfChanged(disk, name);
    return found ? found->Bytes : std::nullopt;
}

TEST(KnownFiles, TellsTheGamesOwnBytesFromAnyOthersHoweverTheyCame) {
    using namespace std::chrono;
    // The clock that the file system stamps by, which moves only as the test says: however long a loaded machine takes
    // between two steps, the answer is the same.
    nanoseconds now = 1'767'600'000s;
    const KnownFiles::Clock clock = [&now] { return now; };
    // Within the tick of a clock that counts finer than seconds.
    const auto justNow = [&now] { return (now - 15ms).count() | 1; };
    const struct {
        std::string_view Change;
        /// Whether the game wrote just now, rather than long ago.
        bool IsJustWritten;
        std::function<void(MemoryFileSystem& disk)> Make;
        /// What the first look after the change finds that is not the game's; from then on, nothing.
        std::optional<std::string> Stranger;
        int Reads;
    } cases[] = {
        {"untouched", false, [](MemoryFileSystem&) {}, std::nullopt, 0},
        {"touched by a sync tool", false, [](MemoryFileSystem& disk) { disk.Touch("savegame.json"); }, std::nullopt, 1},
        {"copied over", false, [](MemoryFileSystem& disk) { WriteAtomically(disk, "savegame.json", "theirs"); },
         "theirs", 1},
        {"put back byte for byte", false,
         [](MemoryFileSystem& disk) { WriteAtomically(disk, "savegame.json", "ours"); }, std::nullopt, 1},
        {"removed", false, [](MemoryFileSystem& disk) { disk.Files.erase("savegame.json"); }, std::nullopt, 0},
        // Its stamp is as the game noted it, but the game took that stamp within the clock's tick.
        {"written over in place, of the same size, just after the game wrote", true,
         [](MemoryFileSystem& disk) { disk.Files["savegame.json"] = "ourz"; }, "ourz", 1},
        {"untouched just after the game wrote", true, [](MemoryFileSystem&) {}, std::nullopt, 1},
    };
    for (const auto& [change, isJustWritten, make, stranger, reads] : cases) {
        SCOPED_TRACE(change);
        MemoryFileSystem disk;
        disk.TimeOfWritesNs = isJustWritten ? justNow() : 0;
        KnownFiles known(clock);
        WriteAtomically(disk, "savegame.json", "ours");
        known.Note(disk, "savegame.json", KnownFiles::HashOf("ours"));
        make(disk);
        if (isJustWritten) {
            // Until the tick has passed, the file is judged by its bytes as its write replaces it, and read by nobody.
            EXPECT_FALSE(known.ReadIfChanged(disk, "savegame.json"));
            EXPECT_FALSE(known.IsAsNoted("savegame.json", disk.StampOf("savegame.json")));
            EXPECT_EQ(disk.Reads["savegame.json"], 0);
            now += 20ms;
        }
        EXPECT_EQ(BytesIfChanged(known, disk, "savegame.json"), stranger);
        disk.TimeOfWritesNs = 0;
        disk.Touch("unrelated");
        EXPECT_FALSE(known.ReadIfChanged(disk, "savegame.json"));
        EXPECT_EQ(disk.Reads["savegame.json"], reads);
    }
    MemoryFileSystem disk;
    KnownFiles known;
    disk.Files["preferences.json"] = "{}";
    EXPECT_EQ(BytesIfChanged(known, disk, "preferences.json"), "{}") << "One that the game never knew";
    disk.Files["savegame.json"] = R"({"Id": 1})";
    known.NoteFound(disk, "savegame.json");
    const std::optional<FileStamp> found = disk.StampOf("savegame.json");
    EXPECT_FALSE(known.ReadIfChanged(disk, "savegame.json")) << "The player's, as found at start";
    // Known by what the game last read of it: a read cut short, then one to its end.
    known.NoteRead("savegame.json", R"({"Id")", found);
    known.NoteRead("savegame.json", R"({"Id": 1})", found);
    EXPECT_TRUE(known.IsOwn("savegame.json", R"({"Id": 1})"));
    // Once the game has written it, by what it wrote.
    WriteAtomically(disk, "savegame.json", "ours");
    known.Note(disk, "savegame.json", KnownFiles::HashOf("ours"));
    known.NoteRead("savegame.json", "theirs", disk.StampOf("savegame.json"));
    EXPECT_TRUE(known.IsOwn("savegame.json", "ours"));
}

}  // namespace
}  // namespace homeroom::files
