/*
 * Gives each tutorial a fixed number and lists its name for ENUM_NAMES.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

/// Savegames hold the numbers.
enum class TutorialType {
    Introduction1Tutorial = 0,
    Introduction2Tutorial = 1,
    Introduction3Tutorial = 2,
    Introduction4Tutorial = 3,
    StatisticsTutorial = 4,
    AdBoostTutorial = 5,
    SwitchSchoolsTutorial = 6,
    SwitchSchoolsTutorial2 = 7,
    StaffTutorial = 8,
    JanitorTutorial = 9,
    PrestigeSchoolsTutorial = 10,
    // A new type takes 12. Moving a number would turn one stored completion into another: with 4
    // and 5 swapped, a finished StatisticsTutorial would load as AdBoostTutorial.
    PrestigeSchoolsTutorial2 = 11,
};
ENUM_NAMES(TutorialType, Introduction1Tutorial, Introduction2Tutorial, Introduction3Tutorial, Introduction4Tutorial,
           StatisticsTutorial, AdBoostTutorial, SwitchSchoolsTutorial, SwitchSchoolsTutorial2, StaffTutorial,
           JanitorTutorial, PrestigeSchoolsTutorial, PrestigeSchoolsTutorial2);

}  // namespace homeroom
