#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/files/data_folder.h"
#include "support/folder_files.h"

namespace homeroom::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Ours = "ours";

/// A data folder under the tests' temporary one, removed at the end.
class Folder {
public:
    Folder() {
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        _root = mkdtemp(root.data());
        fs::create_directory(Path());
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { fs::remove_all(_root); }

    fs::path Root() const { return _root; }
    fs::path Path() const { return _root / "data"; }
    void Put(const std::map<std::string, std::string>& files) const {
        for (const auto& [name, bytes] : files)
            std::ofstream(Path() / name, std::ios::binary) << bytes;
    }

private:
    fs::path _root;
};

/// A run of the game in the folder, which guards the savegame's files as the game does, and takes a leftover that
/// holds one of these for its own.
void RunTheGame(const fs::path& path, std::vector<std::string> ownSchools = {}) {
    DataFolder folder(path);
    folder.SetLeftoverCheck([ownSchools](const FolderReader&, std::string_view bytes) {
        return std::ranges::find(ownSchools, bytes) != ownSchools.end();
    });
    folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
    folder.Files().Write("savegame.json", "ours, saved again");
}

// A kill between the exchange and the keeping leaves what came out at a temporary name of that run; the game before
// runs had names of their own left it at "<name>.tmp". Neither is ever removed unread by a later run.
TEST(DataFolder, KeepsAsideWhatAnEarlierRunLeftAtATemporaryName) {
    const Folder data;
    const fs::path& path = data.Path();
    std::ofstream(path / "savegame.json") << Ours;
    std::ofstream(path / "savegame.json.tmp") << "theirs, before a kill";
    std::ofstream(path / "savegame.json.4d2-0badcafe.tmp") << "theirs, before another kill";
    // The game's own, cut before its rename: nothing that is not in its file already.
    std::ofstream(path / "preferences.json.4d2-0badcafe.tmp") << "";
    std::ofstream(path / "savegame_bkp.json.4d2-0badcafe.tmp") << Ours;
    std::ofstream(path / "savegame_bkp.json") << Ours;
    {
        DataFolder folder(path);
        folder.SetLeftoverCheck([](const FolderReader&, std::string_view) { return false; });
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
}

// Only the game's own temporary names of its own files are the game's to clear: a name that merely ends as one of
// them is someone else's, and so are the log's leftovers, which are the log's lane's.
TEST(DataFolder, LeavesEveryFileThatIsNoTemporaryFileOfItsOwnAsItIs) {
    const Folder data;
    const std::map<std::string, std::string> theirs = {
        {"notes.txt.tmp", "the player's notes"},
        {"notes.txt.4d2-0badcafe.tmp", "a file of a name that the game never writes"},
        {".syncthing.savegame.json.tmp", "another device's school, coming in"},
        {".unison.savegame_bkp.json.8f2a.unison.tmp", "another device's backup, coming in"},
        {"download.tmp", ""},
        {"homeroom.log.4d2-0badcafe.tmp", "an earlier version's log, cut short"},
        {"homeroom.log", "an earlier version's log"},
    };
    data.Put(theirs);
    data.Put({{"savegame.json", std::string(Ours)}, {"savegame_bkp.json", std::string(Ours)}});
    RunTheGame(data.Path());

    std::map<std::string, std::string> after = FilesIn(data.Path());
    for (const auto& [name, bytes] : theirs) {
        EXPECT_EQ(after[name], bytes) << name;
    }
    for (const auto& [name, bytes] : after) {
        EXPECT_EQ(name.find("_kept_"), std::string::npos) << name << ": " << bytes;
    }
}

// What the game left at one of its temporary names, cut short or whole, goes where it holds nothing that the game's
// files do not: its own file's bytes or a part of them, the same preferences, or a school that the savegame knows as
// its own. Anything else, a stranger that an exchange brought out or a newer save, is kept whole under a kept name.
TEST(DataFolder, ClearsOnlyTheLeftoversThatHoldNothingNewAndKeepsTheRestWhole) {
    const Folder data;
    const std::string school = R"({"Id": "ours", "played": 40})";
    const std::string preferences = R"({"GdprConsentProvided": 1, "Music": 0})";
    const fs::path outside = data.Root() / "snapshot.json";
    std::ofstream(outside) << "a stranger that a backup tool links too";
    data.Put({
        {"savegame.json", school},
        {"savegame_bkp.json", school},
        {"savegame_kept_1.json", "what a run kept"},
        {"preferences.json", preferences},
        {"preferences_bkp.json", preferences},
    });
    const struct {
        std::string Name;
        std::string Bytes;
        bool IsCleared;
    } cases[] = {
        {"savegame.json.4d2-0badcafe.tmp", school.substr(0, 9), true},
        {"savegame.json.tmp", school, true},
        {"savegame_bkp.json.4d2-0badcafe.tmp", "our school, played less", true},
        {"savegame_kept_1.json.4d2-0badcafe.tmp", "what a run kept", true},
        {"preferences.json.4d2-0badcafe.tmp", R"({ "GdprConsentProvided" : 1 , "Music" : 0 })", true},
        {"preferences_bkp.json.tmp", "", true},
        {"savegame.json.5e3-0badcafe.tmp", R"({"Id": "theirs", "played": 9})", false},
        {"savegame_bkp.json.5e3-0badcafe.tmp", school + " and more", false},
        {"preferences.json.5e3-0badcafe.tmp", R"({"GdprConsentProvided": 1, "Music": 1})", false},
    };
    for (const auto& leftover : cases)
        data.Put({{leftover.Name, leftover.Bytes}});
    fs::create_hard_link(outside, data.Path() / "savegame.json.6f4-0badcafe.tmp");
    RunTheGame(data.Path(), {"our school, played less"});

    std::map<std::string, std::string> after = FilesIn(data.Path());
    std::vector<std::string> kept;
    for (const auto& [name, bytes] : after) {
        EXPECT_FALSE(TemporaryNameFor(name)) << name;
        if (name.find("_kept_") != std::string::npos && name != "savegame_kept_1.json") kept.push_back(bytes);
    }
    std::vector<std::string> keptWhole{"a stranger that a backup tool links too"};
    for (const auto& leftover : cases) {
        if (!leftover.IsCleared) keptWhole.push_back(leftover.Bytes);
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(keptWhole));
    EXPECT_EQ(after["savegame_kept_1.json"], "what a run kept");
    std::ifstream snapshot(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(snapshot), {}), "a stranger that a backup tool links too");
}

// The savegame's leftovers are the check's to judge, which the savegame sets once it is there: until then they wait,
// and the preferences' are cleared on their own.
TEST(DataFolder, LeavesTheSavegamesLeftoversToTheCheckSetFromAbove) {
    const Folder data;
    data.Put({{"savegame.json", std::string(Ours)},
              {"savegame.json.4d2-0badcafe.tmp", "our school, played less"},
              {"preferences.json.4d2-0badcafe.tmp", ""}});
    {
        DataFolder folder(data.Path());
        folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
        folder.Files().Flush();
        EXPECT_EQ(FilesIn(data.Path()).count("savegame.json.4d2-0badcafe.tmp"), 1);
        EXPECT_EQ(FilesIn(data.Path()).count("preferences.json.4d2-0badcafe.tmp"), 0);
        folder.SetLeftoverCheck([](const FolderReader&, std::string_view bytes) { return bytes.ends_with("less"); });
    }
    EXPECT_EQ(FilesIn(data.Path()).count("savegame.json.4d2-0badcafe.tmp"), 0);
    EXPECT_EQ(FilesIn(data.Path()).count("savegame_kept_1.json"), 0);
}

}  // namespace
}  // namespace homeroom::files
