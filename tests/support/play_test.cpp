#include "support/play_test.h"

#include "support/prepared_savegame.h"

namespace homeroom {

void PlayTest::StartLevel() {
    if (!ReadFile("savegame.json").empty()) return StartNewGame();
    PreparedSavegame savegame;
    savegame.Data().MetaDataSavegame.CreatedAtUtc = Options().Start.UtcStart;
    StartLevel(savegame.TutorialsDone().ToJson());
}

}  // namespace homeroom
