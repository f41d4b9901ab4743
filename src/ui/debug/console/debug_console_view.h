/*
 * Wraps the QML items of the console: the tab of a category, the row of an option and the window
 * that holds both. The views have no logic of their own. DebugConsole spawns tabs and rows from
 * pools into the two containers of the window, fills them and listens to their buttons.
 */
#pragma once

#include "platform/text/strings.h"
#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class CheatCategoryView final : public widgets::View {
public:
    static constexpr std::string_view File = "debug/CheatCategory.qml";
    using View::View;

    ReactiveButton Button{*this, ""};

    void SetCategory(std::string_view category) {
        // The item's name loses its spaces while the text keeps them: Safe Area is named SafeArea.
        SetName(text::Replace(category, " ", ""));
        Set("text", category);
    }
    void SetSelected(bool selected) { Set("selected", selected); }
};

class CheatOptionView final : public widgets::View {
public:
    static constexpr std::string_view File = "debug/CheatOption.qml";
    using View::View;

    // AddRow shows just those buttons whose function the option has.
    ReactiveButton RunButton{*this, "runButton"};
    ReactiveButton LessButton{*this, "lessButton"};
    ReactiveButton MoreButton{*this, "moreButton"};
    ReactiveButton EditButton{*this, "editButton"};

    void SetOption(std::string_view name) {
        SetName(text::Replace(name, " ", ""));
        Set("label", name);
    }
    // Called on every refresh, with either the value or the text being typed.
    void SetValue(std::string_view value) { Set("value", value); }
    void SetEditing(bool editing) { Set("editing", editing); }
};

/// It stays out of the stack of panels and above everything, so that it works during a tutorial and disturbs none.
class DebugConsoleView final : public widgets::View {
public:
    static constexpr std::string_view File = "debug/DebugConsole.qml";
    using View::View;

    ReactiveButton CloseButton{*this, "closeButton"};
    // Parents of the spawned views: tabs go into Categories, rows into Options.
    widgets::Item Categories{*this, "categories"};
    widgets::Item Options{*this, "options"};
};

}  // namespace homeroom
