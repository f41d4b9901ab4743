/*
 * Wraps the QML items for the savegames: the button in the HUD, the panel and one entry for each
 * prepared file. CheatSavegamesController fills them and handles their clicks.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class CheatSavegamesButtonView final : public widgets::View {
public:
    static constexpr std::string_view File = "debug/SavegamesButton.qml";
    using View::View;

    ReactiveButton Button{*this, ""};
};

class CheatSavegameEntryView final : public widgets::View {
public:
    static constexpr std::string_view File = "debug/SavegameEntry.qml";
    using View::View;

    ReactiveButton LoadSavegameButton{*this, ""};

    void SetSavegameName(std::string_view name) {
        // The name serves as both the item's name and its text, unchanged.
        SetName(name);
        Set("text", name);
    }
};

class CheatSavegamesView final : public PanelView {
public:
    static constexpr std::string_view File = "debug/SavegamesPanel.qml";
    using PanelView::PanelView;

    // Parent of the entries that the controller spawns.
    widgets::Item Entries{*this, "entries"};
    ReactiveButton QuickSaveButton{*this, "quickSaveButton"};
    ReactiveButton QuickLoadButton{*this, "quickLoadButton"};
};

}  // namespace homeroom
