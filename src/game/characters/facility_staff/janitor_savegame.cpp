/*
 * Fills a new collection with a record for each of three fixed ids.
 */
#include "game/characters/facility_staff/janitor_savegame.h"

namespace homeroom {

JanitorCollectionSavegame JanitorCollectionSavegame::Create() {
    JanitorCollectionSavegame collection;
    for (const char* id : {"94a832b7-ace9-4fe5-8a90-babdcfb677e1", "00798814-dd89-4265-aa9a-51622cef4390",
                           "6b802ae1-cb50-4e1b-9bc8-124fd34bcc37"}) {
        // Each gets the default record: variant 0, level 1, not premium, and a name still to be
        // generated.
        collection.JanitorSavegames.try_emplace(Guid::Parse(id));
    }
    return collection;
}

}  // namespace homeroom
