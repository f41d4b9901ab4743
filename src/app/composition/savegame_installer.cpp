/*
 * Binds the services that load, migrate and save in one function, and what belongs to a single
 * loaded savegame in another. The loader and the factory come from the first, so it has to run
 * before there is anything to pass to the second. The second then offers the savegame, its records
 * and the scheduler to its own scope.
 */
#include "app/composition/savegame_installer.h"

#include "app/composition/savegame_root.h"
#include "app/data_folder/folder_hold_notice.h"
#include "app/data_folder/lost_folder_panel_view.h"
#include "app/data_folder/unguarded_folder_panel_view.h"
#include "app/savegame/load_error.h"
#include "app/savegame/migrations/migration_service.h"
#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/savegame/savegame_start_guard.h"
#include "app/savegame/savers.h"
#include "core/logging/savegame_logger.h"
#include "core/views/view_bindings.h"
#include "platform/device/device_info.h"
#include "platform/di/container.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

MigrationService MakeMigrationService(di::Container& container) {
    const bool isIos = container.Resolve<device::DeviceInfo>().Platform == device::RuntimePlatform::IPhonePlayer;
    // The platform is read now, but the clock only when a migration asks for it. The lambda keeps
    // a reference to the Loop, which must outlive the migration service.
    return MigrationService(
        AllMigrations({.UtcNow = [&loop = container.Resolve<Loop>()] { return loop.UtcNow(); }, .IsIos = isIos}));
}

}  // namespace

void InstallSavegameServices(di::Container& container) {
    container.Bind<SaveFailureNotice>().As<ISaveFailureNotice>();
    BindView<LostFolderPanelView>(container);
    BindView<UnguardedFolderPanelView>(container);
    container.Bind<FolderHoldNotice>().NonLazy();
    container.Bind<LocalSaver>().As<ISavegameSaver>();
    container.Bind<BackupSaver>().As<ISavegameSaver>();
    container.BindValue(MakeMigrationService);
    container.Bind<SavegameLogger>().As<ISavegameLogger>();
    container.Bind<SavegameLoadingErrorHandlerTrigger>().As<ISavegameLoadingErrorHandlerTrigger>();
    container.Bind<SavegameLoaderService>().As<ISavegameLoaderService>();
    container.Bind<SavegameFactory>().As<ISavegameFactory, ISavegameLifecycleProvider>();
    container.Bind<SavegameStartGuard>().As<ISavegameStartGuard>().NonLazy();
}

void InstallSavegame(di::Container& container, const std::shared_ptr<ISavegame>& loaded) {
    // The cast checks nothing at run time, so the pointer must come from SavegameFactory, which
    // makes nothing but Savegame objects. A null pointer stays null and is refused on the next
    // line.
    const auto savegame = std::static_pointer_cast<Savegame>(loaded);
    if (!savegame) throw InvalidOperationException("The savegame scope cannot start without a savegame.");

    // Made first and so destroyed last: the records outlive everything that refers to them.
    container.Bind<std::shared_ptr<ISavegame>>(savegame);
    container.Resolve<std::shared_ptr<ISavegame>>();

    container.BindInstance(*savegame).As<ISavegame>();
    // Expands to one BindInstance for each record in the field list, so a class can ask for the
    // one record it works on instead of the whole savegame.
    savegame->Data().VisitJsonFields([&](auto&... records) { (container.BindInstance(records), ...); });
    container.Bind<SavegameScheduler>(savegame).As<ISavegameScheduler, ISavegameReplacerService>().NonLazy();
}

}  // namespace homeroom
