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
    /// The start waits for another game to let the folder go, as the wait's text tells.
    void SetWaiting(bool isWaiting) { Set("waiting", isWaiting); }
    void SetWaitText(std::string_view text) { _waitText.SetText(text); }

private:
    widgets::Text _problemText{*this, "problemText"};
    widgets::Text _waitText{*this, "waitText"};
};

}  // namespace homeroom
