#pragma once

#include "platform/scene/node.h"
#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// The boost building, which is a node of the level's scenery, and the sign that floats over it.
class AdBoostBuildingView final : public widgets::View {
public:
    static constexpr std::string_view File = "economy/AdBoostBuildingSign.qml";
    using View::View;

    ReactiveButton AddBoostButton{*this, "boostBuildingButton"};

    void SetBuilding(const scene::Node& building);
    rx::Observable<> OnBuildingTapped() const { return _building.OnTap(); }

    /// A locked building is see-through, has no sign and takes no taps.
    void SetUnlocked(bool unlocked);
    /// The building glows while the boost runs; otherwise the sign wears a badge.
    void SetActive(bool active);
    void SetBuildingDisplayText(std::string_view text) { Set("text", text); }

private:
    scene::Node _building;
};

}  // namespace homeroom
