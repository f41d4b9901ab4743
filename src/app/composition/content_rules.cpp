/*
 * Tests the loaded configuration and tables against what other features name directly, and stops
 * at the first rule that fails. The constructor does all the work: it checks each school's build
 * order and coverings, then the first goals, the named items, the staff and the rewards. Every
 * check ends in `Require`, which takes the file, the place in it and the rule, so that the error
 * tells a content editor where to look. The object keeps only the references it was given, and a
 * finished constructor means that every rule held.
 */
#include "app/composition/content_rules.h"

#include "game/areas/decorations/decorations_config.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/characters/staff/staff_config.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/schools/school_config.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

/// What an exam can give for each subject, and for all six.
constexpr int SubjectScore = 100;
constexpr int BestExam = 600;
/// What the janitor's tutorial can be sure that the player has.
constexpr double FirstJanitorBudget = 10;

// `rule` says what has to hold, not what went wrong, so the message reads as "file: place: rule".
// The arguments are worked out by the caller even when the condition holds.
void Require(bool condition, std::string_view file, std::string_view place, std::string_view rule) {
    if (!condition) throw ContentException(text::Format("{0}: {1}: {2}", file, place, rule));
}

std::string FileOf(const SchoolConfig& school) {
    return text::Format("config/schools/{0}.json", school.SchoolId.Value());
}

void CheckBuildOrder(const SchoolConfig& school) {
    const SchoolAreasConfig& areas = school.Areas;
    const auto require = [&](bool condition, AreaId area, std::string_view rule) {
        Require(condition, FileOf(school), area.Value(), rule);
    };
    // Gives a reference to the description's own optional part, which is empty for an area that
    // cannot be built. Test it before reading through it.
    const auto construction = [&](AreaId area) -> auto& {
        return areas.AreaDescriptionById(area).ConstructableDescription;
    };
    const auto isInitial = [&](AreaId area) { return std::ranges::count(areas.InitialActiveAreas, area) > 0; };
    const auto requireAfter = [&](AreaId area, AreaId previous) {
        // An area that is active from the start is never built, so nothing can wait for it, and
        // its successor has to name `None`. With classroom 0 active and 1 and 2 not, classroom 1
        // must name `None` and classroom 2 must name classroom 1.
        const AreaId awaited = isInitial(previous) ? AreaGlossary::None : previous;
        // The order of the tests matters: `construction(area)` has to be known to hold a value
        // before its predecessor is read.
        require(!isInitial(area) && construction(area) && construction(area)->PreviousConstructedArea == awaited, area,
                "it is built after " + previous.ToString());
    };

    // Only the first area of each role is checked; this loop says nothing about the later ones.
    // The list holds pointers so that the configuration's own lists are read, not copies.
    for (const auto* role : {&areas.Classrooms, &areas.Cafeterias, &areas.Wcs, &areas.BusStops}) {
        require(isInitial(role->front()), role->front(), "it is active from the start");
    }
    for (const AreaId exit : areas.DespawnLocations) {
        require(isInitial(exit), exit, "it is active from the start");
    }
    // Starts at 1 because the first classroom has no predecessor. Each pass also requires that the
    // classroom is not active from the start.
    for (size_t index = 1; index < areas.Classrooms.size(); ++index) {
        requireAfter(areas.Classrooms[index], areas.Classrooms[index - 1]);
    }
    // The loop above has shown that the second classroom is not an initial area, so the hallway
    // has to name that classroom itself and not `None`.
    requireAfter(areas.Hallways.front(), areas.Classrooms.at(1));
    for (const AreaId area : {areas.Classrooms.front(), areas.TeacherRooms.front()}) {
        // The equality works both ways: the first school must describe how these two are built,
        // and any other school must not. The first classroom of the first school is therefore both
        // active from the start and constructable.
        require(construction(area).has_value() == (school.SchoolId == SchoolGlossary::FirstSchool), area,
                "it can be built only in the first school, whose tutorials do so");
    }
}

}  // namespace

ContentRules::ContentRules(Deps deps) : Deps(deps) {
    for (const SchoolConfig& school : _schools.Schools) {
        CheckBuildOrder(school);
        CheckCoverings(school);
    }
    CheckFirstGoals();
    CheckNamedItems();
    CheckStaff();
    CheckRewards();
}

void ContentRules::CheckCoverings(const SchoolConfig& school) const {
    for (const AreaId area : school.Areas.DecoratedAreas()) {
        // These ids stand in the school's file but refer to another one, so both are looked up
        // among the decorations.
        const auto& defaults = school.Areas.DecoratedAreaDescriptionById(area);
        Require(_decorations.Find(defaults.DefaultFloorId) && _decorations.Find(defaults.DefaultWallsId),
                FileOf(school), area.Value(), "its default coverings are in config/decorations.json");
    }
}

void ContentRules::CheckFirstGoals() const {
    const SchoolConfig& first = _schools.SchoolById(SchoolGlossary::FirstSchool);
    const double secondClassroom = first.Areas.ConstructableAreaDescriptionById(AreaGlossary::Classroom2).Reputation;
    // Both bounds are exclusive: 50 passes, while 0 and 100 fail.
    Require(secondClassroom > 0 && secondClassroom < SubjectScore, FileOf(first), AreaGlossary::Classroom2.Value(),
            "it takes a reputation that one subject can earn");

    // The bounds are exclusive here too. A goal of 101 passes, as no single subject reaches it;
    // 100 fails, and so does 600, which would ask for a perfect exam in all six.
    const auto takesSeveralSubjects = [](double goal) { return goal > SubjectScore && goal < BestExam; };
    const SchoolConfig& second = _schools.SchoolById(SchoolGlossary::SecondSchool);
    Require(takesSeveralSubjects(second.UnlockReputation), FileOf(second), "UnlockReputation",
            "it lies above 100 and under 600");
    // The argument is the level that the player leaves, so 1 asks for the reputation that leads to
    // level 2.
    Require(takesSeveralSubjects(_progress.GetReputationNeededForNextLevel(first.SchoolId, 1)), "config/progress.json",
            first.SchoolId.Value(), "level 2 takes a reputation above 100 and under 600");
}

void ContentRules::CheckNamedItems() const {
    using namespace AreaGlossary;
    const auto require = [](bool condition, AreaId area, std::string_view rule) {
        Require(condition, "tables/*UpgradeableItemData*.csv", area.Value(), rule);
    };

    // `FindItem` comes first, so that the level and the premium flag are asked only of an item
    // that exists. The flag is read at the item's lowest level.
    for (const AreaItemId id : {AreaItemId(8, Classroom1), AreaItemId(6, Cafeteria1)}) {
        require(_items.FindItem(id) && !_items.IsPremiumItem(id, _items.GetMinLevel(id)), id.AreaId,
                text::Format("a tutorial upgrades item {0} for cash", id.ItemId));
    }
    const auto orderOf = [this](AreaItemId id) { return _items.GetItemOrder(id); };
    // Counts by order and not by id. Exactly one match is needed, so a missing 7 fails just as a
    // repeated one does.
    require(std::ranges::count(_items.GetItemsByArea(Hallway1), 7, orderOf) == 1, Hallway1, "one item has ItemOrder 7");
    const AreaItemId capped(8, School002Classroom2);
    // The last level has to be exactly 5: a table that ends at 4 or 6 fails.
    require(_items.FindItem(capped) && _items.GetMaxLevel(capped) == 5, capped.AreaId,
            "item 8 ends at level 5, as a migration has it");
    for (const SchoolConfig& school : _schools.Schools) {
        // Each school's first bus stop needs an item 1 whose lowest level is at least 1; a lowest
        // level of 0 fails.
        const AreaItemId bus(1, school.Areas.BusStops.front());
        require(_items.FindItem(bus) && _items.GetMinLevel(bus) > 0, bus.AreaId, "bus 1 is owned from the start");
    }
}

void ContentRules::CheckStaff() const {
    // The budget itself is allowed: a cost of 10 passes and 10.5 fails.
    Require(_facilities.Janitors.front().CostForLevel(1) <= FirstJanitorBudget, "config/facilities.json", "Janitors",
            "the first costs at most 10");
    for (const TeacherSettings& teacher : _staff.CustomTeachers) {
        const StudentStatKind subject = _schools.SchoolById(teacher.SchoolId).Areas.SchoolStats().front();
        // The rule binds premium teachers only; any other passes whatever their stats are.
        Require(!teacher.IsPremium || teacher.Stats.contains(subject), "config/staff.json", teacher.Name,
                "a premium teacher has the first subject of their school");
    }
}

void ContentRules::CheckRewards() const {
    using enum GameItemType;
    const std::vector<int> ids = _gameItems.ItemIds();
    // Two ids share `PermanentIncomeBoost`, so the check goes from id to type and never the other
    // way.
    const std::pair<int, GameItemType> namedItems[] = {{1, NoAds},
                                                       {4, IdleTimeExtension},
                                                       {6, PermanentIncomeBoost},
                                                       {7, PermanentIncomeBoost},
                                                       {8, Gems},
                                                       {9, Cash},
                                                       {300, InstantCash},
                                                       {500, Teachers}};
    for (const auto& [id, type] : namedItems) {
        // The count rejects both a missing and a repeated id, and the type is asked for only once
        // the id is known to be there.
        Require(std::ranges::count(ids, id) == 1 && _gameItems.GetItemType(id) == type, "tables/GameItems.csv",
                text::Format("item {0}", id), "its type is " + ToString(type));
    }
    // `IapType` is spelled out because the bare names in this function belong to `GameItemType`.
    // One package of each type is enough.
    for (const IapType type : {IapType::NoAds, IapType::IdleTimeExtension, IapType::PermanentIncomeBoost}) {
        Require(!_catalogue.GetIapIdsByIapType(type).empty(), "tables/IapPackages.csv", ToString(type),
                "there is a package of this type");
    }
}

}  // namespace homeroom
