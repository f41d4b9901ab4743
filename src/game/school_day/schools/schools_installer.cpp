/*
 * Binds the schools' configuration, their saved records and the parts of the current school.
 * `InstallCurrentSchool` resolves the configuration and the repository that the other two
 * functions bind, and the progress model as well, so it has to run after them.
 */
#include "game/school_day/schools/schools_installer.h"

#include "extensions/binding_extensions.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/schools/school_persistence.h"
#include "game/school_day/schools/school_savegame.h"
#include "game/school_day/tables/area_data_importer.h"
#include "repositories/repository_bindings.h"

namespace homeroom {
namespace {

UpgradeableAreaItemData ImportItemData(di::Container& container) {
    return AreaDataImporter::ImportAll(container.Resolve<SchoolCollectionConfig>());
}

template <class Field>
void BindIfRecord(di::Container& container, Field& field) {
    // The flag `Unlocked` is visited with the other fields, but a bare bool is no useful type to
    // resolve by, so it is passed over.
    if constexpr (std::is_class_v<Field>) container.BindInstance(field);
}

}  // namespace

void InstallSchoolConfigs(di::Container& container) {
    container.BindValue([](di::Container&) { return SchoolCollectionConfig::Load(); });
    BindConfig<ProgressConfig>(container, "config/progress.json");
    // Built without waiting for a first request, so a faulty table shows up early and not in the
    // middle of a level.
    container.BindValue(ImportItemData).As<IUpgradeableAreaItemDataRaw>().NonLazy();
}

void InstallSchoolCollection(di::Container& container) {
    BindLazyRepository<ISchoolPersistenceRepository, SchoolPersistence>(container);
}

void InstallCurrentSchool(di::Container& container) {
    // The id is read once. A later change of the current school does not touch what is bound here.
    const SchoolId id = container.Resolve<IProgressModel>().CurrentSchoolId().Value();
    const SchoolConfig& school = container.Resolve<SchoolCollectionConfig>().SchoolById(id);
    container.BindInstance(school);
    container.BindInstance(school.Areas);
    container.BindInstance(school.Schedules);

    // A school that is being played has a record and is unlocked, whatever the file said.
    container.Resolve<ISchoolPersistenceRepository>().ByIdOrCreate(id).Unlock();
    // The lookup needs an existing record, so `ByIdOrCreate` has to come first.
    SchoolSavegame& savegame = container.Resolve<SchoolCollectionSavegame>().Schools.at(id);
    savegame.VisitJsonFields([&](auto&... fields) { (BindIfRecord(container, fields), ...); });
}

}  // namespace homeroom
