/*
 * Prepares the data folder for tests of the whole game and reads the game's state back, from the
 * models or from the texts and panels on the screen. The folder is prepared before the start,
 * while the readings need a running game.
 */
#include "support/play_test.h"

#include <filesystem>

#include "app/savegame/savegame_format.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "platform/text/strings.h"
#include "support/prepared_savegame.h"

namespace homeroom {

void PlayTest::StartLevel() {
    // A missing file reads as empty, so an empty one is replaced as well.
    if (!ReadFile("savegame.json").empty()) return StartNewGame();
    PreparedSavegame savegame;
    savegame.Data().MetaDataSavegame.CreatedAtUtc = Options().Start.UtcStart;
    StartLevel(savegame.TutorialsDone().ToJson());
}

void PlayTest::ClearSavegames() {
    // A running game could write its files again after they are removed.
    if (IsRunning()) Quit();
    if (!std::filesystem::exists(DataFolder())) return;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        if (!entry.path().filename().string().starts_with("preferences")) std::filesystem::remove_all(entry.path());
    }
}

std::string Enveloped(std::string_view root, int version) {
    const json::Value parsed = json::Parse(root);
    // The envelope repeats the root's Id and metadata in the open, while the whole root goes
    // compressed into Data.
    return json::Value(json::Object{{"Id", parsed["Id"]},
                                    {"Version", version},
                                    {"MetaDataSavegame", parsed["Data"]["MetaDataSavegame"]},
                                    {"Data", SavegameFormat::Compress(std::string(root))}})
        .ToString();
}

void PlayTest::StopClock() {
    Get<IGameTimeModifier>().SetIsEnabled(false);
}

std::string PlayTest::ShownAfter(std::string_view words) {
    for (const std::string& text : Texts()) {
        // With the words "Cash: ", the text "Cash: 250" gives "250". A text that ends with the
        // words gives an empty string, the same as no match.
        if (const size_t at = text.find(words); at != std::string::npos) return text.substr(at + words.size());
    }
    return {};
}

bool PlayTest::IsOpen(std::string_view panel) {
    return std::ranges::any_of(Report().Panels, [=](const std::string& name) { return text::Contains(name, panel); });
}

double PlayTest::Cash() {
    return Get<ICashPersistence>().Cash().Value();
}

double PlayTest::Gems() {
    return Get<ISuperCashPersistence>().SuperCash().Value();
}

double PlayTest::Reputation() {
    return Get<IReputationModel>().Reputation().Value();
}

}  // namespace homeroom
