/*
 * Passes what the daily reward cards show on to their widgets. The plain card takes its values one
 * by one, and the special card adds a set of texts that arrive together in one struct. Neither
 * decides anything: the look of a day is worked out by whoever calls the setters.
 */
#pragma once

#include <array>

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// One day's card.
class DailyRewardItemView : public widgets::View {
public:
    using View::View;

    ReactiveButton Button{*this, ""};

    void SetImage(std::string_view sprite) { Set("source", sprite); }
    void SetDayText(std::string_view text) { Set("dayText", text); }
    void SetDescription(std::string_view text) { Set("description", text); }
    void SetCollected(bool collected) { Set("collected", collected); }
    void SetHighlighted(bool highlighted) { Set("highlighted", highlighted); }
    void SetBorderColor(Color color) { Set("borderColor", color); }
};

/// What the large card says beside its picture. An empty text takes no room.
struct DailyRewardDetails {
    std::string GenericText;
    std::string SchoolText;
    std::string HappinessText;
    /// Columns of two lines.
    std::array<std::string, 3> StatTexts;
};

/// The large card of a rotation's last day.
class DailyRewardSpecialItemView final : public DailyRewardItemView {
public:
    using DailyRewardItemView::DailyRewardItemView;

    // Writes each text, empty ones too, so nothing remains from a reward shown before.
    void SetDetails(const DailyRewardDetails& details) {
        _genericText.SetText(details.GenericText);
        _schoolText.SetText(details.SchoolText);
        _happinessText.SetText(details.HappinessText);
        // Both arrays hold three columns and must stay equal in size, as one index runs through
        // them.
        for (size_t column = 0; column < _statTexts.size(); ++column) {
            _statTexts[column].SetText(details.StatTexts[column]);
        }
    }

private:
    widgets::Text _genericText{*this, "genericText"};
    widgets::Text _schoolText{*this, "schoolText"};
    widgets::Text _happinessText{*this, "happinessText"};
    // The order here fixes the places: the first column of the details goes to stats1.
    std::array<widgets::Text, 3> _statTexts{{{*this, "stats1"}, {*this, "stats2"}, {*this, "stats3"}}};
};

}  // namespace homeroom
