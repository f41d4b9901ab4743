/*
 * Holds the saved state of the schools as plain records that are read and written through their
 * JSON field lists. The collection maps a school's id to its record, and a record gathers the
 * state of the school's features plus the unlock flag. The installer of the current school visits
 * the same field list to bind those parts, so the list serves both saving and injection.
 */
#pragma once

#include "game/areas/construction/construction_savegame.h"
#include "game/areas/decorations/decoration_savegame.h"
#include "game/areas/upgrades/upgradeable_areas_savegame.h"
#include "game/characters/facility_staff/janitor_savegame.h"
#include "game/characters/staff/staff_savegame.h"
#include "game/economy/boosts/boost_savegame.h"
#include "game/economy/currency/currency_savegame.h"
#include "game/economy/idle/idle_savegame.h"
#include "game/school_day/exams/exams_savegame.h"
#include "game/school_day/ids/school_id.h"
#include "game/school_day/reputation/reputation_savegame.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

/// Everything that belongs to one school. Its defaults are a new, locked school.
struct SchoolSavegame {
    // The types are qualified because each member has the name of its type, which would otherwise
    // change its meaning inside the struct.
    homeroom::ReputationSavegame ReputationSavegame;
    homeroom::ExamsSavegame ExamsSavegame;
    homeroom::CashSavegame CashSavegame;
    homeroom::IdleSavegame IdleSavegame;
    homeroom::UpgradeableAreasSavegame UpgradeableAreasSavegame;
    homeroom::ConstructableAreaSavegamePool ConstructableAreaSavegamePool;
    homeroom::DecoratedAreaCollectionSavegame DecoratedAreaCollectionSavegame;
    homeroom::AdBoostSavegame AdBoostSavegame;
    homeroom::StaffCollectionSavegame StaffCollectionSavegame;
    homeroom::StaffHiringSavegame StaffHiringSavegame;
    homeroom::JanitorCollectionSavegame JanitorCollectionSavegame = homeroom::JanitorCollectionSavegame::Create();
    bool Unlocked = false;
    // A field that is left out here is neither saved nor bound for the level.
    JSON_FIELDS(ReputationSavegame, ExamsSavegame, CashSavegame, IdleSavegame, UpgradeableAreasSavegame,
                ConstructableAreaSavegamePool, DecoratedAreaCollectionSavegame, AdBoostSavegame,
                StaffCollectionSavegame, StaffHiringSavegame, JanitorCollectionSavegame, Unlocked);
    JSON_REQUIRE_RECORDS;
};

/// A school gets its record when it is first asked for.
struct SchoolCollectionSavegame {
    OrderedMap<SchoolId, SchoolSavegame> Schools;
    JSON_FIELDS(Schools);

    /// With the first school, unlocked.
    static SchoolCollectionSavegame Create();
    // A default-constructed collection does not pass this check, but one from `Create` does.
    void Validate() const { json::Require(!Schools.empty(), "there is no school"); }
};

}  // namespace homeroom
