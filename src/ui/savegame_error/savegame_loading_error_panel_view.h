/*
 * Gives code access to the start-up error panel: a text to fill and a button whose clicks can be
 * observed.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class SavegameLoadingErrorPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "startup/SavegameErrorPanel.qml";
    using PanelView::PanelView;

    ReactiveButton WriteButton{*this, "writeButton"};

    void SetErrorText(std::string_view text) { _errorText.SetText(text); }

private:
    widgets::Text _errorText{*this, "errorText"};
};

}  // namespace homeroom
