/*
 * Builds the savegame a test starts from, step by step, and writes it out as JSON text. The
 * constructor lays down a new game, the chained steps change one `SavegameData` in place, and
 * `ToJson` wraps the result with an id and a version. Steps that concern a school look up the
 * current one when they run, so `InSchool` has to come before the steps meant for that school. A
 * later step overwrites what an earlier one set, which `WithoutGemItems` relies on when it follows
 * `FullyBuilt`.
 */
#include "prepared_savegame.h"

#include "app/savegame/savegame.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/tables/area_data_importer.h"
#include "platform/json/content.h"
#include "platform/json/mapping.h"

namespace homeroom {
namespace {

// Loaded at the first call and kept until the process ends, so that references into it, such as
// those from `CurrentAreas`, can be held.
const SchoolCollectionConfig& Schools() {
    static const auto schools = SchoolCollectionConfig::Load();
    return schools;
}

const SchoolAreasConfig& CurrentAreas(const SavegameData& data) {
    return Schools().SchoolById(data.ProgressSavegame.CurrentSchoolId).Areas;
}

void SetStatus(SchoolSavegame& school, AreaId area, ConstructionStatus status) {
    school.ConstructableAreaSavegamePool.ConstructableAreas[area].ConstructionStatus = status;
}

// Cooks and janitors share one collection, keyed by `Id`. Hiring the same member again rewrites
// the record instead of adding another.
void Hire(SchoolSavegame& school, const std::vector<FacilityStaffConfig>& staff) {
    for (const FacilityStaffConfig& member : staff) {
        auto& record = school.JanitorCollectionSavegame.JanitorSavegames[member.Id];
        record.VisualVariant = member.VisualVariant;
        record.Level = member.MaxLevel();
        record.IsPremium = member.IsPremium;
    }
}

}  // namespace

PreparedSavegame::PreparedSavegame() {
    // `TutorialsDone` and `TutorialsDoneBut` only walk the tutorials that are in the pool, so it
    // has to be filled first.
    _data.TutorialPoolSavegame.AddMissingTutorials();
    _data.SchoolCollectionSavegame = SchoolCollectionSavegame::Create();
    // It would open over whatever a test does after building the second classroom.
    _data.RateUsSavegame.HasSeenRateUsPanel = true;
}

PreparedSavegame& PreparedSavegame::TutorialsDone() {
    for (TutorialSavegame& tutorial : _data.TutorialPoolSavegame.Tutorials) {
        tutorial.IsCompleted = true;
    }
    return *this;
}

PreparedSavegame& PreparedSavegame::TutorialsDoneBut(std::initializer_list<TutorialType> open) {
    for (TutorialSavegame& tutorial : _data.TutorialPoolSavegame.Tutorials) {
        // Writes both outcomes, so a listed tutorial that an earlier step completed is open again.
        tutorial.IsCompleted = std::ranges::count(open, tutorial.TutorialId) == 0;
    }
    return *this;
}

PreparedSavegame& PreparedSavegame::WithArea(AreaId area, ConstructionStatus status) {
    School().ConstructableAreaSavegamePool.ConstructableAreas[area].ConstructionStatus = status;
    return *this;
}

PreparedSavegame& PreparedSavegame::InSchool(SchoolId school) {
    _data.ProgressSavegame.CurrentSchoolId = school;
    // Has to follow the change of the id, or `School()` would still find the school that was
    // current before.
    School().Unlocked = true;
    return *this;
}

PreparedSavegame& PreparedSavegame::Rich() {
    // Cash belongs to the current school and super cash to the whole savegame, so a later
    // `InSchool` leaves this cash behind.
    School().CashSavegame.Cash = 1e12;
    _data.SuperCashSavegame.SuperCash = 100'000;
    return *this;
}

PreparedSavegame& PreparedSavegame::WithReputation(double reputation) {
    School().ReputationSavegame.Reputation = reputation;
    return *this;
}

PreparedSavegame& PreparedSavegame::WithClassrooms(int count) {
    // Numbers start at 1 and the list at 0: a count of 2 takes entries 0 and 1 for teachers 1 and
    // 2. `at` throws if the school has fewer classrooms than asked for.
    for (int number = 1; number <= count; ++number) {
        const AreaId classroom = CurrentAreas(_data).Classrooms.at(number - 1);
        SetStatus(School(), classroom, ConstructionStatus::HasStaffAssigned);
        // The id depends on the number alone, so repeating the step rewrites the same teachers.
        auto& teacher = School().StaffCollectionSavegame.StaffSavegames[Guid{0x7eac4e5, static_cast<uint64_t>(number)}];
        teacher.AssignedArea = classroom;
        teacher.VisualVariant = number;
    }
    return *this;
}

PreparedSavegame& PreparedSavegame::FullyBuilt() {
    const SchoolAreasConfig& areas = CurrentAreas(_data);
    for (const AreaId area : areas.ConstructableAreas()) {
        SetStatus(School(), area, ConstructionStatus::IsConstructed);
    }
    // Has to follow the loop, which would set a classroom among the constructable areas back to
    // `IsConstructed`.
    WithClassrooms(static_cast<int>(areas.Classrooms.size()));

    const UpgradeableAreaItemData items = AreaDataImporter::ImportAll(Schools());
    for (const AreaId area : areas.StatAreas()) {
        for (const AreaItemId item : items.GetItemsByArea(area)) {
            School().UpgradeableAreasSavegame.ActiveAreas[area].Items[item.ItemId].CurrentLevel =
                items.GetMaxLevel(item);
        }
    }

    const auto facilities = json::LoadAsset<FacilitiesConfig>("config/facilities.json");
    Hire(School(), facilities.Cooks);
    Hire(School(), facilities.Janitors);
    return *this;
}

PreparedSavegame& PreparedSavegame::WithoutGemItems() {
    const UpgradeableAreaItemData items = AreaDataImporter::ImportAll(Schools());
    // Looks only at item records that exist already, so it has to come after the step that creates
    // them.
    for (auto& [area, record] : School().UpgradeableAreasSavegame.ActiveAreas) {
        for (auto& [number, item] : record.Items) {
            // A record knows its number but not its area, so the full item id is put together from
            // both keys.
            if (items.IsPremiumItem({number, area}, 1)) item.CurrentLevel = 0;
        }
    }
    return *this;
}

SchoolSavegame& PreparedSavegame::School() {
    return _data.SchoolCollectionSavegame.Schools[_data.ProgressSavegame.CurrentSchoolId];
}

std::string PreparedSavegame::ToJson() const {
    json::Value root = json::Object{{"Id", Guid{1, 1}.ToString()}, {"Version", CurrentSavegameVersion}};
    root.Set("Data", json::Write(_data));
    return json::Serialize(root);
}

}  // namespace homeroom
