#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"
#include "ui/effects/sprite_highlighter.h"

namespace homeroom {

class AdBoostHudButtonView final : public widgets::View {
public:
    static constexpr std::string_view File = "economy/AdBoostHudButton.qml";
    using View::View;

    ReactiveButton Button{*this, "adBoostButton"};
    widgets::Item ArrowPositionProviderView{*this, "adBoostButton"};

    void SetAdBoostText(std::string_view text) { Set("text", text); }
    void SetAdBoostFill(double share) { Set("fill", share); }
    void SetProfitPercentText(std::string_view text) { _profitPercent.SetText(text); }
    void SetProfitBoostPercentVisible(bool visible) { _profitPercent.SetVisible(visible); }
    /// A prominent button shines, to ask for an advert.
    void SetAdBoostProminent(bool prominent);
    /// Hops now and then, for as long as it stays prominent.
    void AnimateAdBoost();

private:
    widgets::Item _jumper{*this, "jumper"};
    widgets::Text _profitPercent{*this, "profitPercent"};
    SpriteHighlighter _highlighter{*this, "adBoostButton/icon"};
    CustomLifecycle _jumping{Lifetime()};
};

}  // namespace homeroom
