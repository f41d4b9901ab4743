/*
 * Gives code access to the settings panel's toggles, buttons and texts. Controls are public so
 * that the controller can subscribe to them, while the setters pass simple states to the panel by
 * property name.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class SettingsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "settings/SettingsPanel.qml";
    using PanelView::PanelView;

    // The string names the part of the panel that the member stands for, so the two have to be
    // renamed together.
    widgets::Toggle MusicToggle{*this, "musicToggle"};
    widgets::Toggle SoundToggle{*this, "soundToggle"};
    ReactiveButton LanguagesButton{*this, "languagesButton"};
    ReactiveButton CloudSaveButton{*this, "cloudSaveButton"};
    ReactiveButton WriteUsButton{*this, "writeUsButton"};
    ReactiveButton RateUsButton{*this, "rateUsButton"};
    ReactiveButton RestorePurchasesButton{*this, "restorePurchasesButton"};
    ReactiveButton PrivacyPolicyButton{*this, "privacyPolicyButton"};
    ReactiveButton TermsAndConditionsButton{*this, "termsButton"};
    ReactiveButton ImprintButton{*this, "imprintButton"};

    void SetRestorePurchasesVisible(bool visible) { Set("canRestorePurchases", visible); }
    void SetCloudSaveVisible(bool visible) { Set("hasCloudSave", visible); }
    // Fed from the saver's NeedsAttention stream, and independent of whether the cloud save part
    // itself is shown.
    void SetCloudSaveNotificationVisible(bool visible) { Set("hasCloudConflict", visible); }
    void SetUserInfoText(std::string_view text) { _userInfoText.SetText(text); }

private:
    widgets::Text _userInfoText{*this, "userInfoText"};
};

}  // namespace homeroom
