/*
 * Works out the panel's height from the number of items and derives the coming-soon flag from the
 * selected area and the active tab together, so a change of either one updates it.
 */
#include "game/areas/upgrade_panel/upgradeable_area_panel_model.h"

#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {
namespace {

constexpr int ItemsPerRow = 5;
constexpr int DefaultPanelSize = 886;
constexpr int IncrementPerLine = 190;
constexpr int StaffSelectionPanelSize = 1400;

}  // namespace

UpgradeableAreaPanelModel::UpgradeableAreaPanelModel(Deps deps) : Deps(deps) {
    const auto isComingSoon = [this](const IUpgradeableAreaModel* area, UpgradeableAreaTabType tab) {
        // With no area selected the flag is false, and the null check must come first because the
        // id is read last.
        return area && tab == UpgradeableAreaTabType::Staff && Contains(_areasConfig.ComingSoonStaff, area->Id());
    };
    _isComingSoon =
        rx::CombineLatest(_selection.SelectedArea(), _activeTab).Select(isComingSoon).ToReadOnlyProperty(_disposer);
}

// Full rows of five count, and the first adds nothing: 12 items make 2 full rows, so 886 + 190 =
// 1076. Under five items the term would be -1, which max lifts to 0, leaving 886.
int UpgradeableAreaPanelModel::PanelSizeUpgradesTab() const {
    return DefaultPanelSize + std::max(_itemsCount / ItemsPerRow - 1, 0) * IncrementPerLine;
}

int UpgradeableAreaPanelModel::PanelSizeStaffSelectionTab() const {
    return StaffSelectionPanelSize;
}

}  // namespace homeroom
