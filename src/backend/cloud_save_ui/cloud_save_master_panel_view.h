/*
 * Gives the controller typed access to the cloud-save panel's QML file. Setters pass texts and the
 * status on by name, and the buttons and the two savegame items are public, so that the controller
 * can bind and fill them directly.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

/// One of the two savegames of a conflict.
class CloudSaveSavegameItemView final : public widgets::View {
public:
    using View::View;

    // The compiler cannot check these names against the QML file, so a rename has to be made in
    // both places.
    void SetCreated(std::string_view text) { Set("created", text); }
    void SetLastModified(std::string_view text) { Set("lastModified", text); }
    void SetTotalPlayed(std::string_view text) { Set("totalPlayed", text); }
};

/// The file has a page for every status, and shows the buttons that belong to it.
class CloudSaveMasterPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "cloud_save/CloudSavePanel.qml";
    using PanelView::PanelView;

    // Several pages share the back and confirm buttons, so their meaning depends on the status,
    // and they must be bound anew for each page.
    ReactiveButton BackButton{*this, "backButton"};
    ReactiveButton ConfirmButton{*this, "confirmButton"};
    ReactiveButton ConnectButton{*this, "connectButton"};
    ReactiveButton UpdateButton{*this, "updateButton"};
    ReactiveButton UploadButton{*this, "uploadButton"};
    ReactiveButton DownloadButton{*this, "downloadButton"};
    ReactiveButton CancelButton{*this, "cancelButton"};
    CloudSaveSavegameItemView LocalItem{*this, "localSavegame"};
    CloudSaveSavegameItemView RemoteItem{*this, "remoteSavegame"};

    // Receives the enumerator's name, such as "Conflict", so renaming an enumerator changes what
    // the QML file gets.
    void SetStatus(std::string_view name) { Set("status", name); }
    void SetErrorCodeText(std::string_view text) { _errorCodeText.SetText(text); }
    void SetErrorMessageText(std::string_view text) { _errorMessageText.SetText(text); }
    void SetSwitchText(std::string_view text) { _switchText.SetText(text); }

private:
    widgets::Text _errorCodeText{*this, "errorCodeText"};
    widgets::Text _errorMessageText{*this, "errorMessageText"};
    widgets::Text _switchText{*this, "switchText"};
};

}  // namespace homeroom
