#pragma once

#include <deque>

#include "game/tutorials/tutorial_type.h"
#include "platform/json/fields.h"

namespace homeroom {

struct TutorialSavegame {
    TutorialType TutorialId = TutorialType::Introduction1Tutorial;
    bool IsCompleted = false;
    JSON_FIELDS(TutorialId, IsCompleted);
};

/// One entry per tutorial, for all schools.
struct TutorialPoolSavegame {
    std::deque<TutorialSavegame> Tutorials;
    JSON_FIELDS(Tutorials);

    /// Gives every tutorial that has no entry one that is not completed.
    void AddMissingTutorials();
};

}  // namespace homeroom
