#include "platform/files/preferences.h"

#include <chrono>
#include <future>
#include <map>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/error_log.h"
#include "platform/files/file_store.h"
#include "support/memory_file_system.h"

namespace homeroom::files {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto ReadAgainAfter = 20ms;
const std::string Whole = R"({"GdprConsentProvided": 1, "Device.UniqueIdentifier": "ours", "Audio.SoundMuted": 1})";

/// Served in place of a file's bytes: the file is gone.
const std::string Gone = "(gone)";

/// A disk that serves each file's reads in turn from a list, as a network client that still holds a file's earlier
/// size serves it cut short until it lets that size go; the last stays.
struct ServedDisk {
    MemoryFileSystem Disk;
    std::map<std::string, std::vector<std::string>> Served;
    std::map<std::string, std::vector<std::chrono::steady_clock::time_point>> ReadAt;
    std::vector<std::thread::id> ReadOn;

    ServedDisk() {
        Disk.BeforeOperation = [this](const std::string& name) {
            auto served = Served.find(name);
            if (served == Served.end() || served->second.empty()) return;
            ReadAt[name].push_back(std::chrono::steady_clock::now());
            ReadOn.push_back(std::this_thread::get_id());
            if (served->second.front() == Gone) {
                Disk.Files.erase(name);
            } else {
                Disk.Files[name] = served->second.front();
            }
            if (served->second.size() > 1) served->second.erase(served->second.begin());
        };
    }
};

TEST(Preferences, AFileReadCutShortAtStartIsReadAgainLaterToItsEndBeforeItIsJudged) {
    const std::string cut = Whole.substr(0, 40);
    const std::string longer = Whole.substr(0, 60);
    struct Case {
        const char* Name;
        std::vector<std::string> Main;
        std::vector<std::string> Backup;
        /// How often the main file is read.
        size_t MainReads;
        /// What is left in the main file's place, and what was kept aside.
        bool IsDamaged;
    };
    const Case cases[] = {
        {"the main file, cut once", {cut, Whole}, {Whole}, 2, false},
        {"both files, cut once", {cut, Whole}, {longer, Whole}, 2, false},
        {"the backup, cut once", {Whole}, {cut, Whole}, 1, false},
        // Another machine writes it again and again: its backup, written whole by the same machine, tells the values.
        {"the main file, cut anew at each read", {cut, longer, cut + "}", Whole}, {Whole}, 3, true},
        {"the main file, damaged for good", {cut}, {Whole}, 2, true},
        // Removed or renamed away meanwhile, it is judged by what was read: not as preferences that the player removed,
        // whose backup would go too.
        {"the main file, cut and then gone", {cut, Gone}, {Whole}, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        ServedDisk served;
        served.Served = {{Preferences::FileName, test.Main}, {Preferences::BackupFileName, test.Backup}};
        std::vector<std::string> errors;
        const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
        FileStore store(served.Disk);
        {
            Preferences preferences(store, ReadAgainAfter);
            // A read cut short is never grounds to ask the consent again, nor to give the device another id.
            EXPECT_EQ(preferences.GetInt("GdprConsentProvided"), 1);
            EXPECT_EQ(preferences.GetString("Device.UniqueIdentifier"), "ours");
            EXPECT_EQ(preferences.GetInt("Audio.SoundMuted"), 1);
            const auto& reads = served.ReadAt[Preferences::FileName];
            ASSERT_EQ(reads.size(), test.MainReads);
            for (size_t read = 1; read < reads.size(); ++read)
                EXPECT_GE(reads[read] - reads[read - 1], ReadAgainAfter);
            // The writer's thread waits, never the main thread.
            for (const std::thread::id thread : served.ReadOn)
                EXPECT_NE(thread, std::this_thread::get_id());
            served.Served.clear();
            preferences.Save();
        }
        if (test.IsDamaged) {
            EXPECT_THAT(errors, ElementsAre(HasSubstr("preferences.json is damaged")));
            EXPECT_TRUE(served.Disk.Files.contains("preferences_kept_1.json"));
        } else {
            EXPECT_THAT(errors, IsEmpty());
            EXPECT_FALSE(served.Disk.Files.contains("preferences_kept_1.json"));
            EXPECT_FALSE(served.Disk.Files.contains("preferences_bkp_kept_1.json"));
            EXPECT_EQ(served.Disk.Files[Preferences::FileName], Whole);
            EXPECT_EQ(served.Disk.Files[Preferences::BackupFileName], Whole);
        }
    }
}

// The wait before a read again is the caller's: the writer goes on with the rest of its work meanwhile, and a folder
// whose silence limit is shorter than the wait still answers.
TEST(Preferences, AReadAgainWaitsOnTheCallerWhileTheWriterGoesOn) {
    ServedDisk served;
    served.Served = {{Preferences::FileName, {Whole.substr(0, 40), Whole}}, {Preferences::BackupFileName, {Whole}}};
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    FileStore store(served.Disk, 100ms);
    std::promise<void> written;
    std::thread other([&] {
        std::this_thread::sleep_for(50ms);
        store.RunInBackground([&](IFileSystem&) { written.set_value(); });
    });
    Preferences preferences(store, 500ms);
    other.join();
    EXPECT_EQ(preferences.GetString("Device.UniqueIdentifier"), "ours");
    EXPECT_THAT(errors, IsEmpty());
    ASSERT_EQ(served.ReadAt[Preferences::FileName].size(), 2U);
    // Done by the writer while the caller waited.
    EXPECT_EQ(written.get_future().wait_for(0s), std::future_status::ready);
}

TEST(Preferences, QueueEachSaveAtOnceAndWriteOnlyTheFilesThatDoNotHoldTheValues) {
    MemoryFileSystem disk;
    disk.Files = {{Preferences::FileName, Whole}, {Preferences::BackupFileName, "{}"}};
    std::map<std::string, int> writes;
    disk.BeforeOperation = [&](const std::string& name) {
        // A write is two operations on its temporary file, the write and the sync.
        for (const char* file : {Preferences::FileName, Preferences::BackupFileName}) {
            if (name == TemporaryName(file)) ++writes[file];
        }
    };
    auto writesSinceLast = [&, last = std::map<std::string, int>()]() mutable {
        std::map<std::string, int> since;
        for (const auto& [name, count] : writes) {
            if (const int made = (count - last[name]) / 2) since[name] = made;
        }
        last = writes;
        return since;
    };
    using Writes = std::map<std::string, int>;
    FileStore store(disk);
    Preferences preferences(store, ReadAgainAfter);
    // A slow folder, whose writer is still busy with earlier work: each save is queued at once all the same, and a
    // write that has not begun gives way to the next one of its file.
    std::promise<void> busy;
    store.RunInBackground([done = busy.get_future().share()](IFileSystem&) { done.wait(); });
    preferences.SetString("Device.UniqueIdentifier", "mine");
    preferences.Save();
    EXPECT_THAT(store.FindUnfinished().Names, ElementsAre(Preferences::FileName, Preferences::BackupFileName));
    for (int count = 1; count <= 5; ++count) {
        preferences.SetInt("Count", count);
        preferences.Save();
    }
    busy.set_value();
    store.Flush();
    // The backup, found otherwise at start, is written with the rest.
    EXPECT_EQ(writesSinceLast(), Writes({{Preferences::FileName, 1}, {Preferences::BackupFileName, 1}}));
    EXPECT_EQ(disk.Files[Preferences::BackupFileName], disk.Files[Preferences::FileName]);
    EXPECT_THAT(disk.Files[Preferences::FileName], HasSubstr(R"("Count": 5)"));

    // Set and set back, or set as it was: nothing to write.
    preferences.SetInt("Count", 6);
    preferences.SetInt("Count", 5);
    preferences.SetString("Device.UniqueIdentifier", "mine");
    preferences.Save();
    store.Flush();
    EXPECT_EQ(writesSinceLast(), Writes());

    // A write that fails is made again by the next save, alone.
    disk.IsFullFor = [](const std::string& name) { return name == TemporaryName(Preferences::BackupFileName); };
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    preferences.SetInt("Count", 7);
    preferences.Save();
    store.Flush();
    EXPECT_EQ(writesSinceLast(), Writes({{Preferences::FileName, 1}}));
    ASSERT_THAT(errors, ElementsAre(HasSubstr("No space left")));
    disk.IsFullFor = {};
    preferences.Save();
    store.Flush();
    EXPECT_EQ(writesSinceLast(), Writes({{Preferences::BackupFileName, 1}}));
    EXPECT_EQ(disk.Files[Preferences::BackupFileName], disk.Files[Preferences::FileName]);
}

}  // namespace
}  // namespace homeroom::files
