#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/economy/currency/currency_type.h"
#include "platform/widgets/view.h"

namespace homeroom {

/// Coins or gems that burst out of the middle of the screen and fly to their counter.
class CurrencyParticleSystemView final : public widgets::View {
public:
    static constexpr std::string_view File = "economy/CurrencyParticles.qml";
    using View::View;

    /// Starts that currency's shower anew.
    void PlayFor(CurrencyType currencyType, const widgets::Item& counter);

private:
    struct Shower {
        widgets::Item Particles;
        CustomLifecycle Flight;
    };

    Shower _coins{{*this, "coins"}, CustomLifecycle(Lifetime())};
    Shower _gems{{*this, "gems"}, CustomLifecycle(Lifetime())};
};

}  // namespace homeroom
