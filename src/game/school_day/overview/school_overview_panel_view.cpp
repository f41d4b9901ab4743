/*
 * Passes a school's data on to the texts, images and flags of its card, and the two pictures on to
 * the prestige confirmation.
 */
#include "game/school_day/overview/school_overview_panel_view.h"

#include "ui/localization/localization_keys.h"

namespace homeroom {

void SchoolOverviewItemView::SetSchool(std::string_view name, std::string_view description,
                                       std::string_view thumbnail) {
    _nameText.SetText(name);
    _descriptionText.SetText(description);
    _thumbnail.SetSource(thumbnail);
}

void SchoolOverviewItemView::SetCurrentReputation(double reputation) {
    // Zero and negative values clear the flag. The text is still set, so it is never left over
    // from an earlier value.
    Set("hasReputation", reputation > 0);
    _reputationText.SetText(LocalizationKeys::Reputation(reputation));
}

void PrestigeConfirmationView::SetThumbnails(std::string_view before, std::string_view after) {
    _thumbnail.SetSource(before);
    _thumbnailPrestige.SetSource(after);
}

}  // namespace homeroom
