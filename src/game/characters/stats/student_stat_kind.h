#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

/// A student's happiness and the subjects. Savegames hold the names.
enum class StudentStatKind {
    Happiness = 0,
    Literature = 1,
    Science = 2,
    Art = 4,
    History = 5,
    Math = 6,
    Music = 7,
    ComputerScience = 8,
    Languages = 9,
    Calculus = 10,
    ArtsCrafting = 11,
    Biology = 12,
    Geography = 13,
};
ENUM_NAMES(StudentStatKind, Happiness, Literature, Science, Art, History, Math, Music, ComputerScience, Languages,
           Calculus, ArtsCrafting, Biology, Geography);

}  // namespace homeroom
