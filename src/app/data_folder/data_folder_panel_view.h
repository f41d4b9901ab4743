#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class DataFolderPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "startup/DataFolderPanel.qml";
    using PanelView::PanelView;

    ReactiveButton PlayOnButton{*this, "playOnButton"};
    ReactiveButton QuitButton{*this, "quitButton"};

    void SetProblemText(std::string_view text) { _problemText.SetText(text); }
    void SetCanPlayOn(bool canPlayOn) { Set("canPlayOn", canPlayOn); }

private:
    widgets::Text _problemText{*this, "problemText"};
};

}  // namespace homeroom
