#include <filesystem>
#include <fstream>
#include <latch>
#include <set>

#include <gmock/gmock.h>

#include "platform/base/error_log.h"
#include "platform/files/data_folder.h"
#include "platform/files/encoding.h"
#include "support/memory_file_system.h"

namespace homeroom::files {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileStore, WritesInOrderDropsSupersededWritesAndReadsWait) {
    MemoryFileSystem disk;
    std::latch allQueued(1);
    std::vector<std::string> replaced;
    disk.BeforeOperation = [&](const std::string& name) {
        allQueued.wait();
        if (disk.Files.contains(name + ".tmp")) replaced.push_back(disk.Files[name + ".tmp"]);
    };
    FileStore store(disk);
    store.WriteInBackground("first", "blocks");
    store.WriteInBackground("main", "old");
    store.WriteInBackground("other", "between");
    store.WriteInBackground("main", "new");
    allQueued.count_down();

    EXPECT_EQ(store.Read("main"), "new");
    EXPECT_THAT(replaced, ElementsAre("blocks", "between", "new"));
}

TEST(FileStore, ReportsAFailureOnTheMainThreadAndGoesOn) {
    MemoryFileSystem disk;
    FileStore store(disk);
    int failures = 0;
    disk.FailOperation(1);
    store.WriteInBackground("a", "lost", [&](const Error&) { ++failures; });
    store.WriteInBackground("b", "kept", [&](const Error&) { ++failures; });

    EXPECT_EQ(store.Read("a"), std::nullopt);
    EXPECT_EQ(store.Read("b"), "kept");
    EXPECT_EQ(failures, 0);
    store.ReportFailures();
    EXPECT_EQ(failures, 1);
}

TEST(DataFolder, IsExclusiveAndKeepsPreferencesBetweenRuns) {
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::string path = std::string(mkdtemp(root.data())) + "/data";
    {
        DataFolder folder(path);
        EXPECT_THROW(DataFolder{path}, FolderInUseException);
        folder.Preferences().SetInt("Count", 3);
        folder.Preferences().SetString("Name", "Ada");
        std::filesystem::create_directory(path + "/unreadable");
        EXPECT_THROW(folder.Files().Read("unreadable"), FileException);
    }
    {
        DataFolder folder(path);
        EXPECT_EQ(folder.Preferences().GetInt("Count"), 3);
        EXPECT_EQ(folder.Preferences().GetString("Name"), "Ada");
        EXPECT_EQ(folder.Preferences().GetInt("Name", -1), -1);
        folder.Files().Write("preferences.json", "[1");
    }
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    // The backup takes the place of the damaged file, which is kept aside.
    EXPECT_EQ(DataFolder(path).Preferences().GetInt("Count"), 3);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("preferences.json is damaged")));
    EXPECT_EQ(DataFolder(path).Files().Read("preferences_kept_1.json"), "[1");
    std::filesystem::remove_all(root);
}

TEST(DiskFileSystem, AFolderAtATemporaryNameIsPutOutOfTheWayAndTheWriteGoesOn) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path folder = mkdtemp(root.data());
    DiskFileSystem disk(folder);
    const struct {
        std::string Name;
        bool IsEmpty;
        std::string Kept;
    } cases[] = {
        {"savegame.json", true, ""},
        {"savegame_bkp.json", false, "savegame_bkp_kept_1.json"},
        {"preferences.json", false, "preferences_kept_1.json"},
        // The first kept name is taken already, by a damaged file kept before.
        {"savegame.json", false, "savegame_kept_2.json"},
    };
    std::ofstream(folder / "savegame_kept_1.json") << "damaged";
    // An empty folder is removed rather than kept, and nothing else is left behind.
    std::set<std::string> expected{"savegame_kept_1.json"};
    for (const auto& [name, isEmpty, kept] : cases) {
        SCOPED_TRACE(name + (isEmpty ? ", empty" : ""));
        const fs::path temporary = folder / (name + ".tmp");
        fs::create_directory(temporary);
        if (!isEmpty) std::ofstream(temporary / "theirs.txt") << "theirs";

        WriteAtomically(disk, name, "new");
        WriteAtomically(disk, name, "newer");
        EXPECT_EQ(disk.Read(name), "newer");
        expected.insert(name);
        if (!isEmpty) expected.insert(kept);
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename());
        EXPECT_EQ(found, expected);
        if (!isEmpty) {
            EXPECT_EQ(disk.Read(kept + "/theirs.txt"), "theirs");
        }
    }
    EXPECT_EQ(disk.Read("savegame_kept_1.json"), "damaged");
    fs::remove_all(folder);
}

TEST(Encoding, RefusesWhatIsDamagedOrTooLarge) {
    const std::string text(1000, 'x');
    std::string stream = gzip::Compress(text);
    EXPECT_EQ(gzip::Decompress(base64::Decode(base64::Encode(stream)), 1000), text);
    EXPECT_THROW(gzip::Decompress(stream, 999), FormatException);
    EXPECT_THROW(gzip::Decompress(stream.substr(0, stream.size() - 1), 1000), FormatException);
    stream[stream.size() - 6] ^= 1;
    EXPECT_THROW(gzip::Decompress(stream, 1000), FormatException);
    EXPECT_EQ(base64::Encode("\xFB\xFF"), "+/8=");
    EXPECT_THROW(base64::Decode("a b!"), FormatException);
}

}  // namespace
}  // namespace homeroom::files
