/*
 * Starts the game once consent is stored, asking for it on a panel if it is not. Where there is a
 * data folder gate, even the look at the stored consent waits until that gate goes on. Accepting
 * stores the consent, takes the panel down and then starts the game.
 */
#include "app/consent/gdpr_consent_gate.h"

#include "app/consent/gdpr_consent_panel_view.h"
#include "app/data_folder/data_folder_gate.h"
#include "app/links/outward_links.h"
#include "app/preferences/player_prefs.h"
#include "platform/device/shell.h"
#include "platform/text/format.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

constexpr std::string_view ClosingTag = "</link></color></u>";

std::string OpeningTag(std::string_view url) {
    return text::Format("<link=\"{0}\"><color=blue><u>", url);
}

}  // namespace

void GdprConsentGate::Initialize() {
    if (!_dataFolderGate) return Ask();
    _dataFolderGate->OnGoOn().Take(1).Subscribe([this] { Ask(); }).AddTo(_disposer);
}

void GdprConsentGate::Ask() {
    // Returns before the lazy panel is used, so a player who has already agreed is not shown it.
    if (_playerPrefs.GdprConsentProvided()) return _startGame();

    _panel->SetUrlText(text::Format(ScriptLocalization::GdprPanelContent(), OpeningTag(_links.PolicyUrl), ClosingTag,
                                    OpeningTag(_links.TermsUrl), ClosingTag));
    _panelSubscriptions.AddTo(_disposer);
    _panel->OnUrlClick().Subscribe([this](const std::string& url) { _shell.OpenUrl(url); }).AddTo(_panelSubscriptions);
    // The project's scope, and with it the banner, does not exist yet.
    _shell.OnNotOpened()
        .Subscribe([this](const device::UnopenedLink& link) { _panel->SetNotOpenedText(NotOpenedText(link)); })
        .AddTo(_panelSubscriptions);
    // Belongs to _disposer and not to _panelSubscriptions, because OnAcceptClick disposes the
    // latter while this subscription is still calling it.
    _panel->Button.OnClickAsObservable().Take(1).Subscribe([this] { OnAcceptClick(); }).AddTo(_disposer);
    _panel->Open();
}

void GdprConsentGate::OnAcceptClick() {
    _playerPrefs.SetGdprConsentProvided(true);
    // Ended before the panel is destroyed, so that no late link event reaches a panel that is
    // gone.
    _panelSubscriptions.Dispose();
    _panel->Destroy();
    _startGame();
}

}  // namespace homeroom
