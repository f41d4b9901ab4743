/*
 * Registers the config, panel, message pool, repository and controller that together show the news
 * about updates.
 */
#include "game/shop/whats_new/whats_new_installer.h"

#include "extensions/binding_extensions.h"
#include "game/shop/whats_new/whats_new_controller.h"
#include "game/shop/whats_new/whats_new_panel_view.h"
#include "game/shop/whats_new/whats_new_repository.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {

void InstallWhatsNew(di::Container& container) {
    BindConfig<WhatsNewConfig>(container, "config/whats_new.json");
    BindPanel<WhatsNewPanelView>(container, PanelOpenStrategy::OpenOnTop);
    BindViewPool<WhatsNewUpdateMessageView>(container);
    // Takes the config bound above and also a WhatsNewSavegame, which this function does not bind.
    container.Bind<WhatsNewRepository>();
    container.Bind<WhatsNewController>();
}

}  // namespace homeroom
