#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class UnguardedFolderPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "data_folder/UnguardedFolderPanel.qml";
    using PanelView::PanelView;

    ReactiveButton PlayOnButton{*this, "unguardedPlayOnButton"};

    void SetUnguardedText(std::string_view text) { _unguardedText.SetText(text); }

private:
    widgets::Text _unguardedText{*this, "unguardedText"};
};

}  // namespace homeroom
