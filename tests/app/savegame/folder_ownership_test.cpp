#include "app/savegame/folder_ownership.h"

#include <map>

#include <gmock/gmock.h>

namespace homeroom {
namespace {

TEST(FolderOwnership, AFolderIsAnotherPlayersOnlyIfItsSavegamesAreOfAnotherIdAlone) {
    const std::string ours = R"({"Id": "ours", "Version": 17, "Data": ""})";
    const std::string theirs = R"({"Id": "theirs", "Version": 17, "Data": ""})";
    const struct {
        std::string_view Holds;
        std::map<std::string, std::string> Files;
        bool IsTheirs;
    } cases[] = {
        {"nothing", {}, false},
        {"a note and a damaged savegame", {{"notes.txt", "mine"}, {"savegame.json", "{\"Id"}}, false},
        {"our savegame", {{"savegame.json", ours}, {"savegame_bkp.json", ours}}, false},
        // A new game's backup is written some seconds after its main file.
        {"our main file beside an older backup", {{"savegame.json", ours}, {"savegame_bkp.json", theirs}}, false},
        {"their savegame", {{"savegame.json", theirs}, {"savegame_bkp.json", theirs}}, true},
        {"only their backup", {{"savegame_bkp.json", theirs}}, true},
        {"their main file beside a damaged backup", {{"savegame.json", theirs}, {"savegame_bkp.json", "[]"}}, true},
    };
    for (const auto& [holds, files, isTheirs] : cases) {
        SCOPED_TRACE(holds);
        const files::FolderReader read = [&](const std::string& name) -> std::optional<std::string> {
            if (const auto found = files.find(name); found != files.end()) return found->second;
            return std::nullopt;
        };
        EXPECT_EQ(IsAnotherPlayersFolder(read, "ours"), isTheirs);
    }
}

}  // namespace
}  // namespace homeroom
