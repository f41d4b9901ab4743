/*
 * Registers the view and the controller that report a savegame that failed to load.
 */
#include "ui/savegame_error/savegame_loading_error_installer.h"

#include "ui/panels/panel_bindings.h"
#include "ui/savegame_error/savegame_loading_error_panel_controller.h"
#include "ui/savegame_error/savegame_loading_error_panel_view.h"

namespace homeroom {

void InstallSavegameLoadingErrorHandler(di::Container& container) {
    // Bound as a plain view without an open strategy, since the controller opens it directly.
    BindView<SavegameLoadingErrorPanelView>(container);
    container.Bind<SavegameLoadingErrorPanelController>();
}

}  // namespace homeroom
