/*
 * Answers questions about a school's areas and checks that its description is consistent. One
 * filter and one search serve the queries by area: each gets a predicate, often a pointer to an
 * optional facet, and an area counts when that facet is present. Lists are computed afresh on each
 * call, while the lookups return references into the config, which hold just as long as its
 * descriptions stay unchanged.
 */
#include "game/school_day/schools/school_areas_config.h"

#include "extensions/enumerable_extensions.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

using Descriptions = std::vector<AreaDescription>;

std::vector<AreaId> IdsWhere(const Descriptions& areas, auto has) {
    std::vector<AreaId> ids;
    for (const auto& area : areas) {
        // `std::invoke` takes a function such as `Any` as well as a pointer to a member, whose
        // optional then tests as true when it holds a value.
        if (std::invoke(has, area)) ids.push_back(area.AreaId);
    }
    return ids;
}

const AreaDescription& Find(const Descriptions& areas, AreaId id, auto has, std::string_view what) {
    // Id and facet are tested together, so an area that exists without the facet is reported as
    // missing too.
    return FirstOrThrow(
        areas, [&](const AreaDescription& area) { return area.AreaId == id && std::invoke(has, area); },
        [&] { return text::Format("{0} {1} is missing!", what, id); });
}

bool Any(const AreaDescription&) {
    return true;
}

void RequireRoles(const SchoolAreasConfig& config) {
    const auto described = config.Areas();
    // `ComingSoonStaff` is left out, so it may be empty and its ids are not checked here.
    for (const auto* role :
         {&config.InitialActiveAreas, &config.Facilities, &config.Classrooms, &config.BusStops, &config.Hallways,
          &config.DespawnLocations, &config.TeacherRooms, &config.Cafeterias, &config.Wcs}) {
        json::Require(!role->empty(), "every role needs an area");
        for (const AreaId id : *role) {
            // Zero means that the role names an unknown area; with two, the lookups by id would
            // only ever reach the first.
            json::Require(std::ranges::count(described, id) == 1, id.ToString() + " needs exactly one description");
        }
    }
}

void RequireStats(const SchoolAreasConfig& config, const AreaDescription& area) {
    const auto isIn = [&](const std::vector<AreaId>& role) { return IndexOf(role, area.AreaId) >= 0; };
    const auto& stats = area.StatsDescription;
    const std::string name = area.AreaId.ToString();
    if (isIn(config.Classrooms)) {
        // A subject is any kind but `Happiness`, and a classroom without stats fails here as well.
        json::Require(stats && stats->StudentStatKind != StudentStatKind::Happiness, name + " needs a subject");
    }
    if (isIn(config.Facilities)) {
        json::Require(stats.has_value(), name + " needs a StatsDescription");
        json::Require(!isIn(config.TeacherRooms), name + " is a teachers' room, and so no facility");
    }
    if (isIn(config.Cafeterias) || isIn(config.Wcs)) {
        json::Require(stats && stats->StatDeliveryKind == AreaStatDeliveryKind::OthersSingleTick,
                      name + " has to deliver by OthersSingleTick");
    }
}

}  // namespace

std::vector<AreaId> SchoolAreasConfig::Areas() const {
    return IdsWhere(AreaDescriptions, Any);
}

std::vector<AreaId> SchoolAreasConfig::StatAreas() const {
    return IdsWhere(AreaDescriptions, &AreaDescription::StatsDescription);
}

std::vector<AreaId> SchoolAreasConfig::ConstructableAreas() const {
    return IdsWhere(AreaDescriptions, &AreaDescription::ConstructableDescription);
}

std::vector<AreaId> SchoolAreasConfig::DecoratedAreas() const {
    return IdsWhere(AreaDescriptions, &AreaDescription::DecoratedDescription);
}

std::vector<StudentStatKind> SchoolAreasConfig::SchoolStats() const {
    std::vector<StudentStatKind> subjects;
    for (const auto& area : AreaDescriptions) {
        if (!area.StatsDescription) continue;
        const StudentStatKind kind = area.StatsDescription->StudentStatKind;
        // Keeps first appearances: kinds A, Happiness, B, A give A, B.
        if (kind != StudentStatKind::Happiness && IndexOf(subjects, kind) < 0) subjects.push_back(kind);
    }
    return subjects;
}

const AreaDescription& SchoolAreasConfig::AreaDescriptionById(AreaId id) const {
    return Find(AreaDescriptions, id, Any, "IAreaDescription");
}

const StatsAreaDescription& SchoolAreasConfig::StatsAreaDescriptionById(AreaId id) const {
    // The dereference relies on `Find` matching only areas whose facet is set.
    return *Find(AreaDescriptions, id, &AreaDescription::StatsDescription, "IStatsAreaDescription").StatsDescription;
}

const ConstructableAreaDescription& SchoolAreasConfig::ConstructableAreaDescriptionById(AreaId id) const {
    return *Find(AreaDescriptions, id, &AreaDescription::ConstructableDescription, "IConstructableAreaDescription")
                .ConstructableDescription;
}

const DecoratedAreaDescription& SchoolAreasConfig::DecoratedAreaDescriptionById(AreaId id) const {
    return *Find(AreaDescriptions, id, &AreaDescription::DecoratedDescription, "IDecoratedAreaDescription")
                .DecoratedDescription;
}

void SchoolAreasConfig::Validate() const {
    RequireRoles(*this);
    for (const auto& area : AreaDescriptions) {
        RequireStats(*this, area);
        if (!area.ConstructableDescription) continue;
        const AreaId previous = area.ConstructableDescription->PreviousConstructedArea;
        // The predecessor has to be constructable itself; one that merely exists from the start is
        // refused, and `None` stands for no predecessor.
        json::Require(previous == AreaGlossary::None || IndexOf(ConstructableAreas(), previous) >= 0,
                      area.AreaId.ToString() + " waits for an area that cannot be built");
    }
}

}  // namespace homeroom
