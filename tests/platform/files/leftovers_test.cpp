#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/files/data_folder.h"
#include "support/folder_files.h"

namespace homeroom::files {
namespace {

constexpr std::string_view Ours = "ours";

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

}  // namespace
}  // namespace homeroom::files
