#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/files/data_folder.h"
#include "platform/files/guarded_replace.h"
#include "playtest/temporary_folder.h"
#include "support/unreadable_file.h"

namespace homeroom::files {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// A folder of the tests' own, with the data folder in it.
class TemporaryRoot : public playtest::TemporaryFolder {
public:
    fs::path Data() const { return Path() / "data"; }
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Takes from this thread, and from the threads that it starts meanwhile, the rights to read any file and to move
/// another's, as a player who is not the owner of a file lacks them (the tests run as root).
class WithoutRightToReadAll {
public:
    WithoutRightToReadAll() { Set(false); }
    WithoutRightToReadAll(const WithoutRightToReadAll&) = delete;
    WithoutRightToReadAll& operator=(const WithoutRightToReadAll&) = delete;
    ~WithoutRightToReadAll() { Set(true); }

private:
    static void Set(bool isHeld) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        syscall(SYS_capget, &header, data);
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            isHeld ? data[0].effective |= 1U << right : data[0].effective &= ~(1U << right);
        }
        syscall(SYS_capset, &header, data);
    }
};

/// Makes the file another owner's, for nobody else to read.
void MakeUnreadable(const fs::path& file) {
    fs::permissions(file, fs::perms::none);
}

// A guarded file that cannot be read is moved aside whole, with no read, and the writes of every file go on, its own
// too; it is read at most once, not again at every write.
TEST(UnreadableFiles, AGuardedFileThatTurnsUnreadableInPlayIsKeptAsideAndSavingGoesOn) {
    const struct {
        std::string_view Change;
        std::function<void(const fs::path& file)> Make;
    } cases[] = {
        {"grown past what the game reads", [](const fs::path& file) { fs::resize_file(file, (64 << 20) + 1); }},
        {"made another owner's, for nobody else to read",
         [](const fs::path& file) {
             std::ofstream(file) << "theirs";
             MakeUnreadable(file);
         }},
    };
    for (const auto& [change, make] : cases) {
        for (const std::string name : {"savegame_bkp.json", "savegame.json", "preferences_bkp.json"}) {
            SCOPED_TRACE(fmt::format("{} {}", name, change));
            const TemporaryRoot root;
            std::vector<std::string> errors;
            const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
            const WithoutRightToReadAll withoutRight;
            uintmax_t size = 0;
            {
                DataFolder folder(root.Data());
                folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
                folder.Preferences().SetString("Name", "Ada");
                folder.Preferences().Save();
                const auto save = [&](int day) {
                    for (const std::string saved : {"savegame.json", "savegame_bkp.json"}) {
                        folder.Files().WriteInBackground(
                            saved, fmt::format("school, day {}", day),
                            [&](const Error& error) { ADD_FAILURE() << MessageOf(error); });
                    }
                    folder.Files().Flush();
                };
                save(1);
                make(root.Data() / name);
                size = fs::file_size(root.Data() / name);
                for (int day = 2; day <= 4; ++day)
                    save(day);
                folder.Preferences().SetString("Name", "Grace");
            }
            EXPECT_EQ(ReadFile(root.Data() / "savegame.json"), "school, day 4");
            EXPECT_EQ(ReadFile(root.Data() / "savegame_bkp.json"), "school, day 4");
            EXPECT_EQ(DataFolder(root.Data()).Preferences().GetString("Name"), "Grace");
            const fs::path kept = root.Data() / KeptName(name, 1);
            EXPECT_TRUE(fs::is_regular_file(kept));
            EXPECT_EQ(fs::file_size(kept), size);
            EXPECT_FALSE(fs::exists(root.Data() / KeptName(name, 2)));
            EXPECT_THAT(errors, Contains(HasSubstr(KeptName(name, 1))));
        }
    }
}

// Where every read of the game's files fails, as a sync client or a scanner that holds them can make it, what the
// game wrote is still its own while the stamp stays as the game left it: nothing is moved aside at every write.
TEST(UnreadableFiles, TheGamesOwnFilesThatCannotBeReadBackAreNotKeptAside) {
    using namespace std::chrono_literals;
    const TemporaryRoot root;
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    const WithoutRightToReadAll withoutRight;
    {
        DataFolder folder(root.Data());
        folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
        // Every file made from now on is one that its owner may write but not read.
        const mode_t before = umask(0477);
        for (int day = 1; day <= 4; ++day) {
            for (const std::string saved : {"savegame.json", "savegame_bkp.json"}) {
                folder.Files().WriteInBackground(saved, fmt::format("school, day {}", day),
                                                 [&](const Error& error) { ADD_FAILURE() << MessageOf(error); });
            }
            folder.Files().Flush();
            // As saves come in play, with the clock's tick passed and the files looked at in between.
            std::this_thread::sleep_for(100ms);
            folder.Files().Flush();
        }
        umask(before);
    }
    for (const auto& entry : fs::directory_iterator(root.Data()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("_kept_")));
    fs::permissions(root.Data() / "savegame.json", fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadFile(root.Data() / "savegame.json"), "school, day 4");
    EXPECT_THAT(errors, testing::Not(Contains(HasSubstr("cannot be read"))));
}

// What the game finds at start and cannot read is moved aside whole before anything takes its place, never removed
// unread; the preferences play their backup's values as for a damaged file, and are saved as usual.
TEST(UnreadableFiles, WhatCannotBeReadAtStartIsKeptAndThePreferencesPlayTheirBackup) {
    const struct {
        std::string_view Case;
        /// A folder at the name where it ends with a slash.
        std::string Unreadable;
    } cases[] = {
        {"the savegame's backup", "savegame_bkp.json"},
        {"the preferences", "preferences.json"},
        {"the preferences' backup", "preferences_bkp.json"},
        {"the preferences made a folder", "preferences.json/"},
    };
    for (const auto& [change, unreadable] : cases) {
        SCOPED_TRACE(change);
        const TemporaryRoot root;
        {
            DataFolder folder(root.Data());
            folder.Preferences().SetString("Name", "Ada");
            folder.Files().Write("savegame.json", "school, day 1");
            folder.Files().Write("savegame_bkp.json", "school, day 1");
        }
        const fs::path file = root.Data() / std::string_view(unreadable).substr(0, unreadable.find('/'));
        const std::string before = ReadFile(file);
        if (unreadable.ends_with('/')) {
            fs::remove(file);
            fs::create_directory(file);
            std::ofstream(file / "note.txt") << "mine";
        } else {
            MakeUnreadable(file);
        }
        std::vector<std::string> errors;
        const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
        {
            const WithoutRightToReadAll withoutRight;
            DataFolder folder(root.Data());
            folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
            EXPECT_EQ(folder.Preferences().GetString("Name"), "Ada");
            folder.Files().Write("savegame.json", "school, day 2");
            folder.Files().Write("savegame_bkp.json", "school, day 2");
            folder.Preferences().SetString("Name", "Grace");
            folder.Preferences().Save();
            folder.Files().Flush();
            const std::vector<DataFolder::KeptUnreadable> told = folder.TakeKeptUnreadable();
            ASSERT_EQ(told.size(), 1U);
            EXPECT_EQ(told[0].Name, file.filename());
            EXPECT_EQ(told[0].Kept, KeptName(file.filename().string(), 1));
        }
        const fs::path kept = root.Data() / KeptName(file.filename().string(), 1);
        if (unreadable.ends_with('/')) {
            EXPECT_EQ(ReadFile(kept / "note.txt"), "mine");
        } else {
            fs::permissions(kept, fs::perms::owner_read);
            EXPECT_EQ(ReadFile(kept), before);
        }
        EXPECT_EQ(ReadFile(root.Data() / "savegame_bkp.json"), "school, day 2");
        EXPECT_EQ(DataFolder(root.Data()).Preferences().GetString("Name"), "Grace");
        EXPECT_THAT(errors, Contains(HasSubstr(fmt::format("is kept as it is as {}", kept.filename().string()))));
    }
}

// What is kept, a guarded file that cannot be read moved whole or a damaged file's copy, moves to its kept name by the
// one call that refuses a taken name: whatever comes to that name between a look and the move is never written over.
// Here one copy after another comes to the first free kept name as soon as a call, or two calls in a row, have found it
// free.
TEST(UnreadableFiles, WhatIsKeptTakesOnlyANameThatNothingHoldsAtTheMomentItMoves) {
    const struct {
        std::string_view Case;
        /// Or else "damaged", readable.
        bool IsUnreadable;
    } cases[] = {{"another owner's backup, moved whole", true}, {"a damaged backup, copied", false}};
    // Once a look, or once two looks in a row, have found it free.
    for (const auto& [change, isUnreadable] : cases)
        for (const int looks : {1, 2}) {
            SCOPED_TRACE(fmt::format("{}, after {} looks", change, looks));
            const TemporaryRoot root;
            std::vector<std::string> planted;
            {
                const WithoutRightToReadAll withoutRight;
                DataFolder folder(root.Data());
                folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
                FileStore& files = folder.Files();
                files.Write("savegame_bkp.json", "school, day 1");
                // The folder's look after that write is over before another owner's file is written there, or it
                // might copy the file half-written.
                files.Flush();
                std::ofstream(root.Data() / "savegame_bkp.json") << (isUnreadable ? "theirs" : "damaged");
                if (isUnreadable) MakeUnreadable(root.Data() / "savegame_bkp.json");
                int lastFree = 0;
                int sightings = 0;
                files.RunAndWait([&](IFileSystem& fileSystem) {
                    const FoundFile found = FindWhole(fileSystem, "savegame_bkp.json");
                    EXPECT_EQ(found.Unreadable != nullptr, isUnreadable);
                    HearFromFolderOnThisThread([&] {
                        files.NoteAnswer();
                        int free = 1;
                        while (fs::exists(fs::symlink_status(root.Data() / KeptName("savegame_bkp.json", free))))
                            ++free;
                        sightings = free == lastFree ? sightings + 1 : 1;
                        lastFree = free;
                        if (sightings % looks != 0 || planted.size() >= 4) return;
                        planted.push_back(fmt::format("a copy that came meanwhile, {}", planted.size() + 1));
                        std::ofstream(root.Data() / KeptName("savegame_bkp.json", free)) << planted.back();
                    });
                    KeepAside(fileSystem, "savegame_bkp.json", found);
                    HearFromFolderOnThisThread([&] { files.NoteAnswer(); });
                });
            }
            ASSERT_FALSE(planted.empty());
            std::vector<std::string> kept;
            for (const auto& entry : fs::directory_iterator(root.Data())) {
                if (!IsKeptNameOf("savegame_bkp.json", entry.path().filename().string())) continue;
                fs::permissions(entry.path(), fs::perms::owner_read, fs::perm_options::add);
                kept.push_back(ReadFile(entry.path()));
            }
            std::vector<std::string> expected = planted;
            expected.emplace_back(isUnreadable ? "theirs" : "damaged");
            EXPECT_THAT(kept, testing::UnorderedElementsAreArray(expected));
        }
}

// Another owner's file that cannot be read, in a folder shared with others (one that only lets each move their own
// files), cannot be moved aside either: only the writes of its name wait, and it stays as it is.
TEST(UnreadableFiles, OneThatCannotBeMovedAsideHoldsOnlyTheWritesOfItsName) {
    constexpr uid_t Nobody = 65534;
    const TemporaryRoot root;
    {
        DataFolder folder(root.Data());
        folder.Files().Write("savegame.json", "school, day 1");
    }
    std::ofstream(root.Data() / "savegame_bkp.json") << "theirs";
    ASSERT_EQ(chown((root.Data() / "savegame_bkp.json").c_str(), Nobody, Nobody), 0);
    MakeUnreadable(root.Data() / "savegame_bkp.json");
    ASSERT_EQ(chown(root.Data().c_str(), Nobody, Nobody), 0);
    fs::permissions(root.Data(), fs::perms::all | fs::perms::sticky_bit);
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    int failures = 0;
    {
        const WithoutRightToReadAll withoutRight;
        DataFolder folder(root.Data());
        folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
        for (int day = 2; day <= 3; ++day) {
            for (const std::string name : {"savegame.json", "savegame_bkp.json"}) {
                folder.Files().WriteInBackground(name, fmt::format("school, day {}", day),
                                                 [&, name](const Error& error) {
                                                     EXPECT_EQ(name, "savegame_bkp.json") << MessageOf(error);
                                                     ++failures;
                                                 });
            }
            folder.Files().Flush();
        }
        folder.Preferences().SetString("Name", "Ada");
    }
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(ReadFile(root.Data() / "savegame.json"), "school, day 3");
    fs::permissions(root.Data() / "savegame_bkp.json", fs::perms::owner_read);
    EXPECT_EQ(ReadFile(root.Data() / "savegame_bkp.json"), "theirs");
    EXPECT_FALSE(fs::exists(root.Data() / KeptName("savegame_bkp.json", 1)));
    EXPECT_EQ(DataFolder(root.Data()).Preferences().GetString("Name"), "Ada");
    EXPECT_THAT(errors, Contains(HasSubstr("savegame_bkp.json cannot be kept aside yet")));
}

// On a folder that takes its time over every call, such as a network home, a save costs a round trip a call. One
// write of a guarded file makes the checks of the folder itself and of its lock's name, whose words it reads afresh (an
// open, a look at what it opened and a read to the end), and its own calls, and reads nothing back: the other guarded
// files are looked at apart from the writes, once a save round. Counted as the system calls that reach the folder; a
// network folder that looks each name up anew answers such a write with some 30 round trips.
TEST(UnreadableFiles, AGuardedWriteMakesOnlyItsOwnCallsIntoTheFolder) {
    using namespace std::chrono_literals;
    const TemporaryRoot root;
    // Slower than the tick of the file system's clock, as a network home is.
    DataFolder folder(root.Data(), FolderSilenceLimit, [] { std::this_thread::sleep_for(25ms); });
    folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
    FileStore& files = folder.Files();
    // Save rounds as the game makes them, after a change of the preferences.
    folder.Preferences().SetString("Name", "Ada");
    folder.Preferences().Save();
    for (int day = 1; day <= 2; ++day) {
        files.WriteInBackground("savegame.json", fmt::format("school, day {}", day));
        files.WriteInBackground("savegame_bkp.json", fmt::format("school, day {}", day));
    }
    files.Flush();
    int calls = 0;
    files.RunAndWait([&](IFileSystem& fileSystem) {
        HearFromFolderOnThisThread([&] {
            ++calls;
            files.NoteAnswer();
        });
        WriteAtomically(fileSystem, "savegame.json", "school, day 3");
        HearFromFolderOnThisThread([&] { files.NoteAnswer(); });
    });
    EXPECT_LE(calls, 15) << "each a few round trips on a network folder";
}

}  // namespace
}  // namespace homeroom::files
