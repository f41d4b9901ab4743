/*
 * Checks a school against its own timetables, fills in the names of its pictures and loads the
 * schools. For each number of classrooms that the school can have, the first route is calculated
 * and compared with the areas then in use.
 */
#include "game/school_day/schools/school_config.h"

#include "extensions/enumerable_extensions.h"
#include "game/school_day/schedules/schedule_calculator.h"
#include "platform/json/content.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

/// An area opens and closes by the first class's route, so every area that can be in use has to be on it.
void RequireRoute(const SchoolConfig& school, ClassroomCount count) {
    const auto& areas = school.Areas;
    const auto& schedule = school.Schedules.ScheduleByClassroomCount(count);
    // Sorted routes put the lowest class value in front; a fixed timetable puts its first row
    // there. `auto` copies the areas out, as the list of routes is gone after this statement.
    const auto route =
        ScheduleCalculator::CalculateScheduleRoutes(schedule, school.Schedules.ScheduleSlotsToAreas).front().Areas;
    // With no classrooms there is still one class: `Count0` gives 1, a count of three gives 3.
    const int classes = std::max(ToInt(count), 1);
    json::Require(std::ssize(schedule.ClassIds) == classes, ToString(count) + " needs a class for each classroom");

    std::vector<AreaId> inUse(areas.Classrooms.begin(), areas.Classrooms.begin() + classes);
    inUse.insert(inUse.end(), {areas.Cafeterias.front(), areas.BusStops.front()});
    if (count != ClassroomCount::Count0) inUse.push_back(areas.Hallways.front());
    for (const AreaId area : inUse) {
        json::Require(IndexOf(route, area) >= 0, text::Format("{0} has no period in {1}", count, area));
    }
    json::Require(IndexOf(route, school.Schedules.Wc) < 0, ToString(count) + " has a period in the WC");
}

}  // namespace

void SchoolConfig::Validate() const {
    json::Require(!SchoolNameKey.empty(), "a school needs a name");
    // The upper end is included: four classrooms need five schedules, for 0 to 4, and a missing
    // one throws.
    for (int count = 0; count <= std::ssize(Areas.Classrooms); ++count) {
        RequireRoute(*this, static_cast<ClassroomCount>(count));
    }
}

std::string SchoolConfig::ThumbnailAt(int prestigeLevel) const {
    return text::Replace(SchoolThumbnail, "{prestige}", std::to_string(prestigeLevel));
}

std::string SchoolConfig::PrestigeThumbnailAt(int prestigeLevel) const {
    // From level 2 this shows 3, where `ThumbnailAt` shows 2.
    return text::Replace(SchoolThumbnailPrestige, "{prestige}", std::to_string(prestigeLevel + 1));
}

SchoolCollectionConfig SchoolCollectionConfig::Load() {
    SchoolCollectionConfig collection;
    for (const SchoolId id : SchoolGlossary::All) {
        collection.Schools.push_back(
            json::LoadAsset<SchoolConfig>(text::Format("config/schools/{0}.json", id.Value())));
    }
    return collection;
}

const SchoolConfig& SchoolCollectionConfig::SchoolById(SchoolId id) const {
    return FirstOrThrow(
        Schools, [&](const SchoolConfig& school) { return school.SchoolId == id; },
        [&] { return text::Format("School with ID {0} not registered.", id); });
}

}  // namespace homeroom
