/*
 * Holds the rooms page and the row it is made of. The same view serves for a single area and for
 * the whole school, so both write their progress alike.
 */
#pragma once

#include "game/missions/statistics/cells/figures.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/view.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

/// How far one area, or the whole school, has been upgraded.
class SchoolAreasOverviewStatView final : public widgets::View {
public:
    static constexpr std::string_view File = "statistics/RoomProgress.qml";
    using View::View;

    void Setup(std::string_view label) { _labelText.SetText(label); }
    void SetPicture(std::string_view source, std::string_view tone) {
        Set("picture", source);
        Set("hue", tone);
    }
    // Takes a share and not a percentage: 0.5 reads "50%" and fills half the bar.
    void SetCurrentProgress(float progress) {
        _valueText.SetText(InLineSprite::UpgradeArrow + ' ' + ProgressText(progress));
        _bar.SetValue(progress);
    }

private:
    widgets::Text _labelText{*this, "labelText"};
    widgets::Text _valueText{*this, "valueText"};
    widgets::Bar _bar{*this, "bar"};
};

class AreasOverviewTabView final : public widgets::View {
public:
    using View::View;

    // Rows are spawned into these two by the type of their area.
    widgets::Item Classrooms{*this, "classrooms"};
    widgets::Item Facilities{*this, "facilities"};

    void SetSchoolProgress(float progress) { _overallProgress.SetCurrentProgress(progress); }

private:
    // Part of the page itself and not spawned from the pool, so it is there before any row.
    SchoolAreasOverviewStatView _overallProgress{*this, "overallProgress"};
};

}  // namespace homeroom
