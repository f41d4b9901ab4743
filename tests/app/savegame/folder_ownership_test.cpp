#include "app/savegame/folder_ownership.h"

#include <map>

#include <gmock/gmock.h>

namespace homeroom {
namespace {

TEST(FolderOwnership, AFolderIsAnotherPlayersOnlyIfItsSavegamesAreOfAnotherIdAlone) {
    const std::string ours = R"({"Id": "ours", "Version": 17, "Data": ""})";
    const std::string theirs = R"({"Id": "theirs", "Version": 17, "Data": ""})";
    const std::string main = "savegame.json";
    const std::string backup = "savegame_bkp.json";
    const struct {
        std::string_view Holds;
        std::map<std::string, std::string> Files;
        bool IsTheirs;
        std::vector<std::string> ToKeepAside;
    } cases[] = {
        {"nothing", {}, false, {}},
        {"a note", {{"notes.txt", "mine"}}, false, {}},
        {"our savegame", {{main, ours}, {backup, ours}}, false, {}},
        // A new game's backup is written some seconds after its main file.
        {"our main file beside an older backup", {{main, ours}, {backup, theirs}}, false, {}},
        {"their savegame", {{main, theirs}, {backup, theirs}}, true, {}},
        {"only their backup", {{backup, theirs}}, true, {}},
        {"their main file beside a damaged backup", {{main, theirs}, {backup, "[]"}}, true, {backup}},
        {"their envelope, damaged but with its id",
         {{main, R"({"Id": "theirs", "Version": 17, "Data": "%%"})"}},
         true,
         {}},
        // Savegames that this game did not write, though it may load the second.
        {"a truncated envelope and a note", {{"notes.txt", "mine"}, {main, R"({"Id)"}}, false, {main}},
        {"a plain root without an id",
         {{main, R"({"Version": 17, "Data": {}})"}, {backup, "{}"}},
         false,
         {main, backup}},
        {"our main file beside a damaged backup", {{main, ours}, {backup, ""}}, false, {backup}},
    };
    for (const auto& [holds, files, isTheirs, toKeepAside] : cases) {
        SCOPED_TRACE(holds);
        const files::FolderReader read = [&](const std::string& name) -> std::optional<std::string> {
            if (const auto found = files.find(name); found != files.end()) return found->second;
            return std::nullopt;
        };
        const files::FolderVerdict verdict = JudgeFolder(read, "ours");
        EXPECT_EQ(verdict.IsForeign, isTheirs);
        EXPECT_EQ(verdict.ToKeepAside, toKeepAside);
    }
}

}  // namespace
}  // namespace homeroom
