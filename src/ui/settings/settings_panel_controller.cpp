/*
 * Connects the settings panel to the services behind it. When the view is announced, Initialize
 * binds the switches, links and cloud save in turn and asks for the user's id. From then on clicks
 * and toggles call the services, and two streams, the id and the cloud save notice, write back to
 * the view. Every subscription is tied to _disposer.
 */
#include "ui/settings/settings_panel_controller.h"

#include "app/links/outward_links.h"
#include "backend/cloud_save/cloud_save_saver.h"
#include "backend/cloud_save_ui/cloud_save_panel_mediator_model.h"
#include "backend/cloud_save_ui/ui_interaction_event_bus.h"
#include "backend/identity/user_info_service.h"
#include "backend/services_config.h"
#include "game/shop/purchases/iap_service.h"
#include "platform/device/device_info.h"
#include "ui/audio/audio_service.h"
#include "ui/localization/script_localization.h"
#include "ui/settings/language_settings_panel_controller.h"
#include "ui/settings/settings_panel_view.h"

namespace homeroom {

void SettingsPanelController::Initialize() {
    const auto bind = [this](SettingsPanelView& view) {
        BindSwitches(view);
        BindLinks(view);
        BindCloudSave(view);
        // The id arrives through a subscription, so the text is filled in when it is emitted. The
        // handler keeps a reference to the view, which must live as long as the subscription.
        _userInfoService.GenerateUserId()
            .Subscribe([&view](const std::string& text) { view.SetUserInfoText(text); })
            .AddTo(_disposer);
    };
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
}

void SettingsPanelController::BindSwitches(SettingsPanelView& view) {
    // The toggle takes the stored state before its handler is attached, so filling it in is not
    // passed to the audio service as a change by the player. The sound toggle below keeps the same
    // order.
    view.MusicToggle.SetOn(_audioService.MusicEnabled());
    view.MusicToggle.OnValueChanged()
        .Subscribe([this](bool on) { _audioService.SetMusicEnabled(on); })
        .AddTo(_disposer);
    view.SoundToggle.SetOn(_audioService.SoundEnabled());
    view.SoundToggle.OnValueChanged()
        .Subscribe([this](bool on) { _audioService.SetSoundEnabled(on); })
        .AddTo(_disposer);
    view.LanguagesButton.OnClickAsObservable().Subscribe([this] { _languagePanel.DisplayPanel(); }).AddTo(_disposer);
}

void SettingsPanelController::BindLinks(SettingsPanelView& view) {
    view.PrivacyPolicyButton.OnClickAsObservable().Subscribe([this] { _links.OpenPrivacyPolicy(); }).AddTo(_disposer);
    view.TermsAndConditionsButton.OnClickAsObservable().Subscribe([this] { _links.OpenTerms(); }).AddTo(_disposer);
    view.ImprintButton.OnClickAsObservable().Subscribe([this] { _links.OpenImprint(); }).AddTo(_disposer);
    view.WriteUsButton.OnClickAsObservable().Subscribe([this] { WriteUs(); }).AddTo(_disposer);
    view.RateUsButton.OnClickAsObservable().Subscribe([this] { RateUs(); }).AddTo(_disposer);
    // The button shows on an iPhone only. Its handler is attached on every platform, as the view
    // decides nothing itself.
    view.SetRestorePurchasesVisible(_device.Platform == device::RuntimePlatform::IPhonePlayer);
    view.RestorePurchasesButton.OnClickAsObservable().Subscribe([this] { RestorePurchases(); }).AddTo(_disposer);
}

void SettingsPanelController::BindCloudSave(SettingsPanelView& view) {
    // Without a cloud save service the view is told to hide this part, while the bindings below
    // are still made.
    view.SetCloudSaveVisible(_services.HasCloudSave());
    view.CloudSaveButton.OnClickAsObservable().Subscribe([this] { OpenCloudSave(); }).AddTo(_disposer);
    _cloudSaveSaver.NeedsAttention()
        .Subscribe([&view](bool needed) { view.SetCloudSaveNotificationVisible(needed); })
        .AddTo(_disposer);
}

void SettingsPanelController::OpenCloudSave() {
    // Progress is started before the event goes out, so whoever handles the event runs after that
    // call.
    _cloudSaveMediator.StartCloudSaveProgress();
    _interactionBus.Publish(UiInteraction::OpenCloudSave());
}

void SettingsPanelController::WriteUs() {
    // The texts are fetched at each click and not kept. The line break puts whatever follows the
    // prompt on a new line.
    _links.WriteToSupport(ScriptLocalization::Feedback(), ScriptLocalization::WhatDoYouThinkSendFeedback() + '\n');
}

void SettingsPanelController::RateUs() {
    _panel.Close();
    _links.OpenStorePage();
}

void SettingsPanelController::RestorePurchases() {
    // The panel is closed before the restore begins, as RateUs does before it opens the store
    // page.
    _panel.Close();
    _iapService.Restore();
}

}  // namespace homeroom
