/*
 * Gives code access to the language panel and to the options listed in it. The controller writes
 * each option's text and mark and listens to its button.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class LanguageOptionView final : public widgets::View {
public:
    static constexpr std::string_view File = "settings/LanguageOption.qml";
    using View::View;

    ReactiveButton Button{*this, "languageButton"};

    void SetLanguageText(std::string_view text) { Set("text", text); }
    /// The selected language has no button.
    void SetSelected(bool selected) { Set("selected", selected); }
};

class LanguageSettingsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "settings/LanguagePanel.qml";
    using PanelView::PanelView;

    // Handed to the pool with each spawn, as the place for the options.
    widgets::Item Content{*this, "content"};
};

}  // namespace homeroom
