/*
 * Upgrades the JSON of an old savegame in place, with one function for each version from 2 to 17.
 * Each takes the "Data" object in the layout that the one before it left, so they have to run in
 * ascending order: version 6 gathers root records into a first school, version 8 puts staff into
 * the schools, and version 13 divides the shared area maps among them. Small accessors at the top
 * name the paths that several steps walk. AllMigrations pairs each function with its number for
 * the caller to run.
 */
#include "app/savegame/migrations/migrations.h"

#include <array>
#include <span>

#include "platform/text/strings.h"

// A migration describes the game as it once was. It therefore spells out its keys, ids and numbers, uses none of the
// game's records or enumerations, and is never changed once it has been released.

namespace homeroom {
namespace {

using json::Array;
using json::Object;
using Node = JsonMigrationObject;

constexpr const char* FirstSchool = "first-school";
constexpr const char* SecondSchool = "second-school";
// Written as plain text where a layout stores a time as a string (versions 5 and 13). Other
// layouts store an object with a "Serialized" number, which NewTimestamp builds; the two forms are
// not interchangeable.
constexpr const char* MinDate = "0001-01-01T00:00:00";
// Shared by versions 10 and 11: the first adds this tutorial, and the second finds it again by the
// same id.
constexpr int JanitorTutorial = 9;

json::Value NewTimestamp() {
    return Object{{"Serialized", 0}};
}

// Goes through the keys of a map of records and drops them. A step that needs the id as well
// iterates over Properties() itself, as AreasOfSchool does.
std::vector<Node> ObjectsOf(const Node& map) {
    std::vector<Node> objects;
    for (const std::string& key : map.Properties()) {
        objects.push_back(map.GetObject(key));
    }
    return objects;
}

// Exists only once MigrationV6 has run, so nothing for an earlier version may use this, nor
// anything that builds on it, such as Teachers and Janitors.
Node Schools(const Node& data) {
    return data.GetObject("SchoolCollectionSavegame").GetObject("Schools");
}

Node Tutorials(const Node& data) {
    return data.GetObject("TutorialPoolSavegame").GetArray("Tutorials");
}

Node Teachers(const Node& school) {
    return school.GetObject("StaffCollectionSavegame").GetObject("StaffSavegames");
}

Node Janitors(const Node& school) {
    return school.GetObject("JanitorCollectionSavegame").GetObject("JanitorSavegames");
}

// Until version 13 both schools shared one map of each kind of area.
Node SharedConstructableAreas(const Node& data) {
    return data.GetObject("ConstructableAreaSavegamePool").GetObject("ConstructableAreas");
}

// Valid up to the middle of MigrationV13, which moves this map into the schools and removes it
// from the root. Later steps reach the areas through a school.
Node SharedUpgradeableAreas(const Node& data) {
    return data.GetObject("UpgradeableAreasSavegame").GetObject("Areas");
}

// Appends without looking for an entry with the same id, so each id may be added by one migration
// only. The ids used here run from 5 to 11 without a repeat.
void AddTutorial(const Node& data, int id, bool isCompleted = false) {
    Tutorials(data).Push(Object{{"TutorialId", id}, {"IsCompleted", isCompleted}});
}

void SetInEverySchool(const Node& data, std::string_view key, const json::Value& value) {
    for (const Node& school : ObjectsOf(Schools(data))) {
        school.SetOrAdd(key, value);
    }
}

void MigrationV2(const Node& data) {
    data.GetObject("StatisticsSavegame").SetOrAdd("InGameDaysPlayed", 0);
}

// The record is added at the root because there are no schools yet. MigrationV6 later moves it
// into the first school under the same key.
void MigrationV3(const Node& data) {
    constexpr int AdBoostTutorial = 5;
    data.SetOrAdd("AdBoostSavegame", Object{{"StartTimestamp", NewTimestamp()}, {"ActiveTime", 0}, {"Factor", 0}});
    AddTutorial(data, AdBoostTutorial);
}

void MigrationV4(const Node& data) {
    data.SetOrAdd("IapSavegame", Object{{"PurchasedIapIds", Array{}}});
    data.SetOrAdd("GameItemCollectionSavegame", Object{{"GameItemSavegames", Object{}}});
    data.SetOrAdd("NoAdsOfferTriggerSavegame", Object{{"WatchedVideosCount", 0}});
}

void MigrationV5(const Node& data) {
    for (const Node& area : ObjectsOf(SharedConstructableAreas(data))) {
        area.SetOrAdd("SkipBuildTimeAdUses", 0);
        area.SetOrAdd("SkipBuildTimeCooldownStartTime", MinDate);
    }
}

// Turns the one-school layout into a map of schools. The five records are gathered under
// "first-school", which is marked as unlocked, since it is the school the player has been playing
// in. A root with "CashSavegame" ends up with "SchoolCollectionSavegame" / "Schools" /
// "first-school" / "CashSavegame".
void MoveRecordsIntoFirstSchool(const Node& data) {
    constexpr std::array Keys{"ReputationSavegame", "ExamsSavegame", "CashSavegame", "IdleSavegame", "AdBoostSavegame"};
    const Node school;
    for (const char* key : Keys) {
        school.Add(key, data.GetObject(key).Node());
    }
    school.Add("Unlocked", true);
    data.SetOrAdd("SchoolCollectionSavegame", Object{{"Schools", Object{{FirstSchool, school.Node()}}}});
    // Removed only after the loop above has read them, as it looks each record up at the root.
    for (const char* key : Keys) {
        data.Remove(key);
    }
}

// MoveRecordsIntoFirstSchool has to come before the idle record is edited, because the path
// through Schools does not exist until then.
void MigrationV6(const Node& data) {
    constexpr int SwitchSchoolsTutorial = 6;
    constexpr int SwitchSchoolsTutorial2 = 7;
    data.Remove("SchoolClassPoolSavegame");
    data.SetOrAdd("ProgressSavegame", Object{{"CurrentSchoolId", FirstSchool}});
    MoveRecordsIntoFirstSchool(data);
    AddTutorial(data, SwitchSchoolsTutorial);
    AddTutorial(data, SwitchSchoolsTutorial2);

    // The time of the last save lives on as the time of the last idle collection, so it has to be
    // read before its old record is removed below.
    const Node lastSaved = data.GetObject("ApplicationTimeSavegame").GetObject("LastSavedTimeStamp");
    const Node idle = Schools(data).GetObject(FirstSchool).GetObject("IdleSavegame");
    idle.SetOrAdd("LastIdleCollectedTimeStamp", lastSaved.Node());
    data.Remove("ApplicationTimeSavegame");
}

void MigrationV7(const Node& data) {
    data.Remove("StudentsPoolSavegame");
}

struct TeacherAssignment {
    const char* AreaId;
    const char* TeacherId;
    int VisualVariant;
};

constexpr TeacherAssignment TeachersAssignmentsSchool1[] = {
    {"classroom-1", "05d12d65-0e45-4023-a36b-ce549bf73add", 1},
    {"classroom-2", "b208ee2b-0bbe-4618-848b-7b8289009a29", 2},
    {"classroom-3", "319a7518-e420-412c-b3d9-9535237c0f31", 3},
    {"classroom-4", "7e075e89-7dd4-4854-8abb-f51d65da8f5c", 4},
    {"classroom-5", "1cc44f18-78ae-4575-8381-8062507cc402", 5},
    {"classroom-6", "b25ff845-02c2-41f4-aa35-4edcdbc61ae3", 6},
};

constexpr TeacherAssignment TeachersAssignmentsSchool2[] = {
    {"school-002-classroom-1", "aac652c9-7270-4fe3-80c0-7576a4defbfd", 1},
    {"school-002-classroom-2", "e3c8d743-4c66-4c76-9941-990bd359e50d", 7},
    {"school-002-classroom-3", "ddfcd18f-e736-4901-918f-e4f0df36d149", 8},
    {"school-002-classroom-4", "9c8505a0-43cc-4df3-a376-b1e746437ee7", 9},
    {"school-002-classroom-5", "ed8d95bf-ca9a-490a-8bce-e43167f77c8a", 10},
    {"school-002-classroom-6", "fab49b09-e9a7-4405-b0cd-188c55e937eb", 5},
};

// Gives a school one teacher for each listed classroom that the player has. The ids are the keys
// of the staff map, so the school must already have its "StaffCollectionSavegame", which
// MigrationV8 adds first.
void PlaceTeachers(const Node& data, const char* schoolId, std::span<const TeacherAssignment> assignments) {
    constexpr int HasStaffAssigned = 4;
    const Node teachers = Teachers(Schools(data).GetObject(schoolId));
    const Node upgradeable = SharedUpgradeableAreas(data);
    const Node constructable = SharedConstructableAreas(data);
    for (const auto& [areaId, teacherId, visualVariant] : assignments) {
        // The upgradeable map decides whether a classroom counts as present: with only
        // "classroom-1" and "classroom-2" in it, the first school gets two teachers and the other
        // four rows are passed over.
        if (!upgradeable.Exists(areaId)) continue;
        teachers.SetOrAdd(teacherId, Object{{"AssignedArea", areaId},
                                            {"VisualVariant", visualVariant},
                                            {"StatBonusLevels", Object{}},
                                            {"IsPremium", false},
                                            {"Name", ""}});
        // An area may be upgradeable without a construction entry. Its teacher is still placed,
        // and there is no status to change.
        if (constructable.Exists(areaId)) {
            constructable.GetObject(areaId).SetOrAdd("ConstructionStatus", HasStaffAssigned);
        }
    }
}

// The empty staff maps go into the schools before PlaceTeachers fills them; added afterwards, they
// would replace the teachers just placed.
void MigrationV8(const Node& data) {
    constexpr int StaffTutorial = 8;
    SetInEverySchool(data, "StaffCollectionSavegame", Object{{"StaffSavegames", Object{}}});
    PlaceTeachers(data, FirstSchool, TeachersAssignmentsSchool1);
    // The first school is there since version 6, but the second is optional, so it is looked for
    // before its table is applied.
    if (Schools(data).Exists(SecondSchool)) PlaceTeachers(data, SecondSchool, TeachersAssignmentsSchool2);
    // A player whose construction map already holds "classroom-2" gets the tutorial as completed;
    // for others it is still to be played.
    AddTutorial(data, StaffTutorial, SharedConstructableAreas(data).Exists("classroom-2"));
    SetInEverySchool(data, "StaffHiringSavegame", Object{{"LatestHiringDay", NewTimestamp()}, {"HiresDoneToday", 0}});
}

void MigrationV9(const Node& data) {
    data.SetOrAdd("AdsSavegame", Object{{"GemsAdWatched", false},
                                        {"LastRewardCountReset", NewTimestamp()},
                                        {"RewardCountClaimedInTimeFrame", 0},
                                        {"UnclaimedAdsWatched", 0}});
    SetInEverySchool(data, "JanitorCollectionSavegame", Object{{"JanitorSavegames", Object{}}});
}

// The tutorial counts as completed if "hallway-1" is in the construction map. MigrationV11 decides
// again from the upgradeable map, but only for an entry left incomplete here.
void MigrationV10(const Node& data) {
    AddTutorial(data, JanitorTutorial, SharedConstructableAreas(data).Exists("hallway-1"));
}

void MigrationV11(const Node& data) {
    data.SetOrAdd("DecoratedAreaCollectionSavegame",
                  Object{{"DecoratedAreas", Object{}}, {"UnlockedComponents", Object{}}});
    const bool hasHallway = SharedUpgradeableAreas(data).Exists("hallway-1");
    // Looks for the first incomplete entry of the janitor tutorial and completes it if the hallway
    // is upgradeable. An entry that is completed already is never set back, even without a
    // hallway.
    for (const Node& tutorial : Tutorials(data).ToObjects()) {
        if (tutorial.GetInt("TutorialId") == JanitorTutorial && !tutorial.GetBoolean("IsCompleted")) {
            tutorial.Set("IsCompleted", hasHallway);
            return;
        }
    }
}

// Every school gets the same default cook at level 1. Cooks are kept in the janitor map, which
// MigrationV9 created, and MarkPremiumStaff relies on the same arrangement.
void MigrationV12(const Node& data) {
    constexpr const char* DefaultCook = "94a832b7-ace9-4fe5-8a90-babdcfb677e1";
    data.SetOrAdd("MissionFeatureSavegame", Object{{"MissionBundleSavegames", Array{}},
                                                   {"DailyMissionSlotSavegames", Array{}},
                                                   {"LastDailyMissionReroll", NewTimestamp()}});
    for (const Node& school : ObjectsOf(Schools(data))) {
        Janitors(school).SetOrAdd(DefaultCook,
                                  Object{{"VisualVariant", 0}, {"Name", ""}, {"Level", 1}, {"IsPremium", false}});
    }
    data.SetOrAdd("DailyRewardsSavegame", Object{{"CurrentDay", 1}, {"LastCollectedTimeStamp", NewTimestamp()}});
}

void MarkPremiumStaff(const Node& school) {
    constexpr const char* PremiumJanitor = "d99d6f89-9f39-4288-b165-f2ec1567368b";
    constexpr const char* PremiumCook = "bd319c35-de11-45f4-b6e3-2d4f9fff4292";
    const Node janitors = Janitors(school);
    // Either id may be missing from a school. The check keeps this from creating a bare record
    // with nothing but the premium flag.
    for (const char* id : {PremiumJanitor, PremiumCook}) {
        if (janitors.Exists(id)) janitors.GetObject(id).SetOrAdd("IsPremium", true);
    }
}

// Lifts the unlocked components out of the decorated areas into a root record of their own, so
// that they stay common to both schools when the areas are divided.
void MoveUnlockedComponents(const Node& data) {
    const Node decorated = data.GetObject("DecoratedAreaCollectionSavegame");
    const Node unlocked(decorated.Remove("UnlockedComponents"));
    Object components;
    for (const std::string& id : unlocked.Properties()) {
        components.push_back({id, unlocked.GetBoolean(id)});
    }
    data.SetOrAdd("DecorationCollectionSavegame", Object{{"UnlockedComponents", components}});
}

// Picks the entries of a shared map that belong to one school, going by the prefix of the id:
// "school-002-classroom-1" goes to the second school, and "classroom-1" or "hallway-1", without
// the prefix, to the first.
Object AreasOfSchool(const Node& areas, std::string_view schoolId) {
    Object kept;
    for (const std::string& areaId : areas.Properties()) {
        const char* owner = areaId.starts_with("school-002-") ? SecondSchool : FirstSchool;
        // The comparison is by text, not by pointer, because schoolId is a string_view.
        if (owner == schoolId) kept.push_back({areaId, areas.GetObject(areaId).Node()});
    }
    return kept;
}

void MoveAreasIntoSchools(const Node& data) {
    constexpr std::pair<const char*, const char*> AreaMaps[] = {
        {"DecoratedAreaCollectionSavegame", "DecoratedAreas"},
        {"UpgradeableAreasSavegame", "Areas"},
        {"ConstructableAreaSavegamePool", "ConstructableAreas"}};
    // Each school gets all three records, with an empty map where it owns no area, so that later
    // steps find the same path in every school handled here.
    for (const char* schoolId : {FirstSchool, SecondSchool}) {
        if (!Schools(data).Exists(schoolId)) continue;
        const Node school = Schools(data).GetObject(schoolId);
        for (const auto& [record, map] : AreaMaps) {
            school.SetOrAdd(record, Object{{map, AreasOfSchool(data.GetObject(record).GetObject(map), schoolId)}});
        }
    }
    // The shared records go only after both schools have taken their part, for each pass reads the
    // same maps.
    for (const auto& [record, map] : AreaMaps) {
        data.Remove(record);
    }
}

// The order matters. MoveUnlockedComponents reads the root's decoration record, which
// MoveAreasIntoSchools removes, and the last loop needs the "UpgradeableAreasSavegame" that
// MoveAreasIntoSchools puts into each school.
void MigrationV13(const Node& data) {
    constexpr int PrestigeSchoolsTutorial = 10;
    constexpr int PrestigeSchoolsTutorial2 = 11;
    const Node progress = data.GetObject("ProgressSavegame");
    progress.SetOrAdd("PrestigeLevel", Object{{FirstSchool, 1}, {SecondSchool, 1}});
    progress.SetOrAdd("ShowPrestigeReward", false);
    for (const Node& school : ObjectsOf(Schools(data))) {
        MarkPremiumStaff(school);
    }
    MoveUnlockedComponents(data);
    MoveAreasIntoSchools(data);
    for (const Node& school : ObjectsOf(Schools(data))) {
        const Node upgradeable = school.GetObject("UpgradeableAreasSavegame");
        // Remove hands back the map that it takes out, so this renames "Areas" to "ActiveAreas"
        // with its content unchanged.
        upgradeable.SetOrAdd("ActiveAreas", upgradeable.Remove("Areas"));
        upgradeable.SetOrAdd("InactiveAreas", Object{});
    }
    AddTutorial(data, PrestigeSchoolsTutorial);
    AddTutorial(data, PrestigeSchoolsTutorial2);
    data.SetOrAdd("PersonalizedAdsSavegame",
                  Object{{"LastShownTimestamp", MinDate}, {"PanelShownAmount", 0}, {"HasSeenNativePanel", false}});
}

// Lowers one item's level to the maximum: 7 becomes 5, while 5 and 3 stay as they are. A missing
// classroom or item is left missing.
void CapClassroomItem(const Node& areas) {
    constexpr const char* Classroom = "school-002-classroom-2";
    constexpr const char* Item = "8";
    constexpr int MaxLevel = 5;
    if (!areas.Exists(Classroom)) return;
    const Node items = areas.GetObject(Classroom).GetObject("Items");
    if (!items.Exists(Item)) return;
    const Node item = items.GetObject(Item);
    if (item.GetInt("CurrentLevel") > MaxLevel) item.Set("CurrentLevel", MaxLevel);
}

// Relies on the split into active and inactive areas from MigrationV13, and caps the item in both
// maps, as the classroom may be in either.
void MigrationV14(const Node& data) {
    if (!Schools(data).Exists(SecondSchool)) return;
    const Node upgradeable = Schools(data).GetObject(SecondSchool).GetObject("UpgradeableAreasSavegame");
    CapClassroomItem(upgradeable.GetObject("ActiveAreas"));
    CapClassroomItem(upgradeable.GetObject("InactiveAreas"));
}

// Moves the level under "History" to "Calculus" for the named teacher, so a History level of 3
// becomes a Calculus level of 3. It stops after the first teacher changed, hence at most one in
// each school.
void MoveHistoryBonusToCalculus(const Node& teachers) {
    constexpr const char* NamedTeacher = "Professor Quill";
    for (const std::string& id : teachers.Properties()) {
        const Node teacher = teachers.GetObject(id);
        if (teacher.GetString("Name") != NamedTeacher) continue;
        const Node levels = teacher.GetObject("StatBonusLevels");
        // A teacher of that name without the bonus does not end the search; another of the same
        // name may still have it.
        if (!levels.Exists("History")) continue;
        levels.SetOrAdd("Calculus", levels.GetInt("History"));
        levels.Remove("History");
        return;
    }
}

void MigrationV15(const Node& data) {
    for (const Node& school : ObjectsOf(Schools(data))) {
        MoveHistoryBonusToCalculus(Teachers(school));
    }
}

// Savegames before this version hold no creation data, so it is estimated: a day of play, and a
// creation time one day before the migration runs. Migrated at noon, a game counts as created at
// noon the day before. The build number depends on the platform, which is why this step takes the
// environment.
void MigrationV16(const Node& data, const MigrationEnvironment& environment) {
    // The release whose savegames first had metadata.
    constexpr const char* ClientVersion = "1.1.0";
    constexpr const char* ClientBuildAndroid = "6";
    constexpr const char* ClientBuildIos = "1";
    constexpr TimeSpan AssumedPlayTime = TimeSpan::FromDays(1);
    const char* build = environment.IsIos ? ClientBuildIos : ClientBuildAndroid;
    data.SetOrAdd("MetaDataSavegame", Object{{"CreatedAtUtc", (environment.UtcNow() - AssumedPlayTime).ToString()},
                                             {"ClientVersionCreatedAt", ClientVersion},
                                             {"ClientBuildCreatedAt", build},
                                             {"ClientVersion", ClientVersion},
                                             {"ClientBuild", build},
                                             {"PlayTimeTicks", AssumedPlayTime.Ticks()}});
}

// Replaces the surname within the full name, so "Professor Dullard" becomes "Professor Dunmore".
// Names without it, such as the empty ones from MigrationV8, keep their text.
void MigrationV17(const Node& data) {
    constexpr const char* RetiredSurname = "Dullard";
    constexpr const char* NewSurname = "Dunmore";
    for (const Node& school : ObjectsOf(Schools(data))) {
        for (const Node& teacher : ObjectsOf(Teachers(school))) {
            teacher.Set("Name", text::Replace(teacher.GetString("Name"), RetiredSurname, NewSurname));
        }
    }
}

}  // namespace

// The numbers must cover every version up to CurrentSavegameVersion once, or MigrationService
// throws when it is built. The entry for 16 captures the environment by value, because the list
// outlives this call and the reference may not.
std::vector<Migration> AllMigrations(const MigrationEnvironment& environment) {
    return {
        {2, MigrationV2},
        {3, MigrationV3},
        {4, MigrationV4},
        {5, MigrationV5},
        {6, MigrationV6},
        {7, MigrationV7},
        {8, MigrationV8},
        {9, MigrationV9},
        {10, MigrationV10},
        {11, MigrationV11},
        {12, MigrationV12},
        {13, MigrationV13},
        {14, MigrationV14},
        {15, MigrationV15},
        {16, [environment](const Node& data) { MigrationV16(data, environment); }},
        {17, MigrationV17},
    };
}

}  // namespace homeroom
