#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/widgets/view.h"

namespace homeroom {

/// An amount of cash that pops up, rises a little and fades. Place it with `Follow`.
class CashGainView final : public widgets::View {
public:
    static constexpr std::string_view File = "economy/CashGain.qml";
    using View::View;

    void SetCash(double cash, double boostFactorValue);
    /// A loss, in red.
    void SetDamage(double damage, double boostFactorValue);
    /// Shown only above 1.
    void SetMultiplier(double multiplier);
    /// Takes the place of a running animation, which then never completes.
    void CreateCashPopUpAnimation(std::function<void()> onComplete);

private:
    widgets::Item _cashTransform{*this, "amount"};
    widgets::Text _cashText{*this, "cashText"};
    widgets::Text _multiplierText{*this, "multiplierText"};
    CustomLifecycle _animation{Lifetime()};
};

}  // namespace homeroom
