/*
 * Fills the language panel when its view is announced and applies the player's choice. Each
 * language gets a pooled option, whose click leads to OnLanguageSelected and whose selected mark
 * follows the current language code.
 */
#include "ui/settings/language_settings_panel_controller.h"

#include "app/scenes/scene_management_service.h"
#include "core/views/view_pool.h"
#include "ui/localization/localization_service.h"
#include "ui/localization/translations.h"
#include "ui/settings/language_settings_panel_view.h"

namespace homeroom {

void LanguageSettingsPanelController::Initialize() {
    const auto listLanguages = [this](LanguageSettingsPanelView& view) {
        for (const auto& language : Translations::Languages()) {
            BindOption(_optionPool.Spawn(_disposer, view.Content), language);
        }
    };
    _panel.ViewInitialized().Subscribe(listLanguages).AddTo(_disposer);
}

void LanguageSettingsPanelController::BindOption(LanguageOptionView& option, const Language& language) {
    option.SetLanguageText(language.DisplayName);
    // Both handlers keep a reference to the language, and the second one to the option too, so
    // these must live until _disposer ends the subscriptions.
    option.Button.OnClickAsObservable()
        .Subscribe([this, &language] { OnLanguageSelected(language.Code); })
        .AddTo(_disposer);
    _localizationService.CurrentLanguageCode()
        .Subscribe([&option, &language](const std::string& code) { option.SetSelected(code == language.Code); })
        .AddTo(_disposer);
}

void LanguageSettingsPanelController::OnLanguageSelected(std::string_view code) {
    // The language is set before the reload, so that the new scene builds its texts from it.
    _localizationService.SetCurrentLanguageCode(code);
    _settingsPanel.Close();
    _panel.Close();
    _sceneManagementService.ReloadGameScene();
}

}  // namespace homeroom
