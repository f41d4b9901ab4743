/*
 * Fills the gaps in the saved list and leaves existing entries as they are, duplicates included; a
 * second call adds nothing.
 */
#include "game/tutorials/persistence/tutorial_savegame.h"

#include <algorithm>

namespace homeroom {

void TutorialPoolSavegame::AddMissingTutorials() {
    for (const TutorialType type : enums::Values<TutorialType>()) {
        if (std::ranges::count(Tutorials, type, &TutorialSavegame::TutorialId) == 0) Tutorials.push_back({type});
    }
}

}  // namespace homeroom
