/*
 * Declares the three views of the school overview: the panel, the card for one school and the
 * content of the prestige confirmation. Each names its QML file and reaches the items in it by
 * string. State goes to the QML through `Set`, under a property name, while texts and images are
 * set on the items directly. The panel knows nothing of the cards; it only offers the container
 * into which they are instantiated.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class SchoolOverviewPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "school_day/SchoolOverviewPanel.qml";
    using PanelView::PanelView;

    // The strings here and in the views below have to match the names in the QML. The compiler
    // does not check them, so a rename has to be made on both sides.
    widgets::Item SchoolContainer{*this, "schoolContainer"};
    // Its text, visibility and position are set by `SchoolOverviewPanelInitializer`.
    widgets::Text Divisor{*this, "divisor"};
};

class SchoolOverviewItemView final : public widgets::View {
public:
    static constexpr std::string_view File = "school_day/SchoolCard.qml";
    using View::View;

    ReactiveButton GoToSchoolButton{*this, "goToSchoolButton"};
    ReactiveButton PrestigeButton{*this, "prestigeButton"};
    // Bears the same name as the button, so a tutorial arrow is anchored to the button itself.
    widgets::Item SwitchArrowPositionProvider{*this, "goToSchoolButton"};
    widgets::Item PrestigeArrowPositionProvider{*this, "prestigeButton"};

    void SetSchool(std::string_view name, std::string_view description, std::string_view thumbnail);
    /// Hidden unless it is above 0.
    void SetCurrentReputation(double reputation);
    void SetPrestigeLevel(int level) { Set("prestigeLevel", level); }
    /// The school being played has a marker in place of its go button.
    void SetActive(bool isActive) { Set("isActive", isActive); }
    /// A locked school has no prestige button.
    void SetUnlocked(bool isUnlocked) { Set("isUnlocked", isUnlocked); }
    void SetCanPrestige(bool canPrestige) { Set("canPrestige", canPrestige); }
    void SetGoToSchoolText(std::string_view text) { _goToSchoolText.SetText(text); }
    void SetPrestigeText(std::string_view text) { _prestigeText.SetText(text); }

private:
    widgets::Text _nameText{*this, "nameText"};
    widgets::Text _descriptionText{*this, "descriptionText"};
    widgets::Text _reputationText{*this, "reputationText"};
    // The label is addressed by the button's name too, so one QML item serves as button, arrow
    // anchor and text.
    widgets::Text _goToSchoolText{*this, "goToSchoolButton"};
    widgets::Text _prestigeText{*this, "prestigeButton"};
    widgets::Image _thumbnail{*this, "thumbnail"};
};

/// Goes into the confirmation dialog.
class PrestigeConfirmationView final : public widgets::View {
public:
    static constexpr std::string_view File = "school_day/PrestigeConfirmation.qml";
    using View::View;

    void SetThumbnails(std::string_view before, std::string_view after);
    void SetPrestigeLevel(int level) { Set("prestigeLevel", level); }
    void SetRequiredText(std::string_view text) { _requiredText.SetText(text); }

private:
    // The pictures before and after are separate items, so both can be set at the same time.
    widgets::Image _thumbnail{*this, "thumbnail"};
    widgets::Image _thumbnailPrestige{*this, "thumbnailPrestige"};
    widgets::Text _requiredText{*this, "requiredText"};
};

}  // namespace homeroom
