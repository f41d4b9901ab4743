#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// For the project: the configuration of the schools, their prestige levels and their items.
void InstallSchoolConfigs(di::Container& container);

/// For the savegame: the saved state of every school, by id.
void InstallSchoolCollection(di::Container& container);

/// For the level, before its features: the current school's `SchoolConfig`, `SchoolAreasConfig` and
/// `SchoolSchedulesConfig`, and every record of its `SchoolSavegame`.
void InstallCurrentSchool(di::Container& container);

}  // namespace homeroom
