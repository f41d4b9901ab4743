#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// The counter of one currency.
class ResourcesHudView final : public widgets::View {
public:
    ResourcesHudView(const widgets::Item& owner, std::string_view name);

    ReactiveButton GoToShopButton{*this, "goToShopButton"};
    widgets::Image Icon{*this, "counter/icon"};

    void SetCashText(std::string_view text) { Set("text", text); }
    /// Shows a badge if it is above 1.
    void SetMultiplier(double multiplier);
    /// Flashes the amount below the counter for a moment.
    void DeltaChange(double amount);

private:
    widgets::Text _change{*this, "change"};
    rx::SerialDisposable _flash;
};

}  // namespace homeroom
