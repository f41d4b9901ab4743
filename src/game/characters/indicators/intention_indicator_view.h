#pragma once

#include "platform/widgets/view.h"
#include "ui/camera/position_provider.h"

namespace homeroom {

/// The bubble over a character.
class IntentionIndicatorView final : public widgets::View {
public:
    static constexpr std::string_view File = "characters/IntentionIndicator.qml";
    using View::View;

    void SetIcon(std::string_view icon) const { Set("source", icon); }
    /// The arrow that tells how well a student learns; hidden without a colour.
    void SetStudyBonusColor(std::optional<Color> color) const;
    /// Rises from `origin` and fades, unless `disposer` ends first.
    void FloatUp(PositionProvider origin, float duration, IDisposer& disposer);

private:
    widgets::Item _arrowGroup{*this, "arrowGroup"};
    widgets::Image _arrow{*this, "arrow"};
    float _rise = 0;
};

}  // namespace homeroom
