/*
 * Wraps the panel of a lost folder: its owner sets the text, listens to the quit button and opens
 * it through the base class.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class LostFolderPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "data_folder/LostFolderPanel.qml";
    using PanelView::PanelView;

    ReactiveButton QuitButton{*this, "quitButton"};

    void SetLostText(std::string_view text) { _lostText.SetText(text); }

private:
    widgets::Text _lostText{*this, "lostText"};
};

}  // namespace homeroom
