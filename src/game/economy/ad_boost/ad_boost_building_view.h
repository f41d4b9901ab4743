#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// The sign that floats over the boost building. The building itself is part of the level's scenery.
class AdBoostBuildingView final : public widgets::View {
public:
    static constexpr std::string_view File = "economy/AdBoostBuildingSign.qml";
    using View::View;

    ReactiveButton AddBoostButton{*this, "boostBuildingButton"};

    void SetBuildingDisplayText(std::string_view text) { Set("text", text); }
    /// While the boost is not running, the sign wears a badge.
    void SetActive(bool active) { Set("active", active); }
};

}  // namespace homeroom
