/*
 * Registers the settings panel, the language panel, the pool of language options and both
 * controllers.
 */
#include "ui/settings/settings_installer.h"

#include "ui/panels/panel_bindings.h"
#include "ui/settings/language_settings_panel_controller.h"
#include "ui/settings/language_settings_panel_view.h"
#include "ui/settings/settings_panel_controller.h"
#include "ui/settings/settings_panel_view.h"

namespace homeroom {

void InstallSettings(di::Container& container) {
    BindPanel<SettingsPanelView>(container);
    container.Bind<SettingsPanelController>();
    BindPanel<LanguageSettingsPanelView>(container, PanelOpenStrategy::OpenOnTop);
    BindViewPool<LanguageOptionView>(container);
    // SettingsPanelController asks for the interface and not for this class, so the binding has to
    // name it.
    container.Bind<LanguageSettingsPanelController>().As<ILanguageSettingsPanelController>();
}

}  // namespace homeroom
