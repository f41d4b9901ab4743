/*
 * Checks two judgements about savegame files: whether a folder belongs to another player, and
 * whether a leftover file holds anything that the savegames in place lack. Both read files through
 * a callback that gives nothing for a missing name, so a map takes the place of the disk here. The
 * first goes by the ids in the envelopes, the second by comparing text.
 */
#include "app/savegame/folder_ownership.h"

#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace homeroom {
namespace {

TEST(FolderOwnership, AFolderIsAnotherPlayersOnlyIfItsSavegamesAreOfAnotherIdAlone) {
    const std::string ours = R"({"Id": "ours", "Version": 17, "Data": ""})";
    const std::string theirs = R"({"Id": "theirs", "Version": 17, "Data": ""})";
    const std::string main = "savegame.json";
    const std::string backup = "savegame_bkp.json";
    // ToKeepAside lists savegame files without a readable id, in the order main, backup. Other
    // files such as notes.txt are never listed. With a main file of "theirs" and a backup of "[]",
    // the folder is foreign and the backup is to be kept. A single file with our id makes the
    // folder ours, whatever the other one says.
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
        // An absent file is nullopt, which is not the same as an empty one: an empty backup is
        // listed to be kept aside, a missing one is not.
        const files::FolderReader read = [&](const std::string& name) -> std::optional<std::string> {
            if (const auto found = files.find(name); found != files.end()) return found->second;
            return std::nullopt;
        };
        const files::FolderVerdict verdict = JudgeFolder(read, "ours");
        EXPECT_EQ(verdict.IsForeign, isTheirs);
        EXPECT_EQ(verdict.ToKeepAside, toKeepAside);
    }
}

/// A savegame's text as the game writes it, of that school, played that long, with that much cash.
std::string Envelope(std::string_view id, int64_t played, int64_t cash = 500) {
    // Doubled braces are literal braces to fmt, and single pairs take the id, the play time and
    // the cash.
    return fmt::format(
        R"({{"Id": "{}", "Version": 17, "MetaDataSavegame": {{"PlayTimeTicks": {}}}, "Data": {{"Cash": {}}}}})", id,
        played, cash);
}

// A leftover is the game's own if it equals one of the two savegames or is the beginning of one.
// The first 30 characters of the backup end after "Version": 17, and a space, so they match it.
// The piece with "Version": 18 differs in its last digit and does not. Having more than the file,
// even one space, is a difference too.
TEST(FolderOwnership, ALeftoverIsTheGamesOwnOnlyIfItHoldsNothingThatASavegameInPlaceDoesNot) {
    const std::string main = "savegame.json";
    const std::string backup = "savegame_bkp.json";
    const std::map<std::string, std::string> ours = {{main, Envelope("ours", 400)}, {backup, Envelope("ours", 300)}};
    const struct {
        std::string_view Holds;
        std::string Leftover;
        bool IsOwn;
        std::map<std::string, std::string> Files;
    } cases[] = {
        {"the backup, whole, as a kill in a fallback leaves it", Envelope("ours", 300), true, ours},
        {"the main file, whole", Envelope("ours", 400), true, ours},
        {"the start of the main file, cut short", Envelope("ours", 400).substr(0, 20), true, ours},
        {"the start of the backup beside a damaged main file",
         Envelope("ours", 300).substr(0, 30),
         true,
         {{main, "{"}, {backup, Envelope("ours", 300)}}},
        // The play time moves only at a full save: a save 30 s later than the one in place may show the same.
        {"our school, played as long, with other cash", Envelope("ours", 400, 12'500), false, ours},
        {"our school, played further", Envelope("ours", 500), false, ours},
        {"our school, played less", Envelope("ours", 100), false, ours},
        {"another school", Envelope("theirs", 100), false, ours},
        {"a piece of a school that no file holds", R"({"Id": "ours", "Version": 18)", false, ours},
        {"the main file and more", Envelope("ours", 400) + " ", false, ours},
        {"our school with no savegame in place", Envelope("ours", 100), false, {}},
    };
    for (const auto& [holds, leftover, isOwn, files] : cases) {
        SCOPED_TRACE(holds);
        // Reads from the case's own files, so a case with a damaged main file can still match
        // through its backup.
        const files::FolderReader read = [&](const std::string& name) -> std::optional<std::string> {
            if (const auto found = files.find(name); found != files.end()) return found->second;
            return std::nullopt;
        };
        EXPECT_EQ(IsOwnLeftover(read, leftover), isOwn);
    }
}

}  // namespace
}  // namespace homeroom
