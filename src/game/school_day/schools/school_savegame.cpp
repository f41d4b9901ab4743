/*
 * Builds a collection that holds one record, the first school's, and unlocks it.
 */
#include "game/school_day/schools/school_savegame.h"

namespace homeroom {

SchoolCollectionSavegame SchoolCollectionSavegame::Create() {
    SchoolCollectionSavegame collection;
    collection.Schools[SchoolGlossary::FirstSchool].Unlocked = true;
    return collection;
}

}  // namespace homeroom
